/*
 * Keeps one shared reference to the active checkpoint and hands it over when another is activated.
 * Activate and Deactivate change that reference and the collider, and leave the visuals to
 * PlayActivation and PlayDeactivation, which build on shared helpers. Each effect has its own
 * tween handle, cancelled before a new tween is stored in it, so that quick changes of state do
 * not leave two tweens working against each other. Start records the scale, alpha and gravity that
 * the animations work from.
 */
#include "game/level/checkpoint.h"

#include "game/quest_ui/qv_notification.h"
#include "game/save/statistics_store.h"

namespace Quorvel {

constexpr float kActiveBubbleScale = 0.75f;
constexpr float kShrinkTime = 1.25f;
constexpr float kSwellTime = 0.7f;
constexpr float kIconDelay = 0.3f;
constexpr float kIconFadeTime = 0.4f;
constexpr float kRingTime = 1.1f;
constexpr float kRingStartScale = 0.6f;
constexpr float kRingEndScale = 0.9f;
constexpr float kPulseTime = 0.1f;

void Checkpoint::Describe(Schema<Checkpoint>& schema) {
    schema.Needs<CircleCollider2D>()
        .Field("bubbleSprite", &Checkpoint::bubbleSprite)
        .Field("effectRingSprite", &Checkpoint::effectRingSprite)
        .Required("effectRingAlphaCurve", &Checkpoint::effectRingAlphaCurve)
        .Field("iconSprite", &Checkpoint::iconSprite)
        .Field("forceField", &Checkpoint::forceField)
        .Field("activateParticle", &Checkpoint::activateParticle)
        .Field("activationSound", &Checkpoint::activationSound)
        .Field("activateString", &Checkpoint::activateString)
        .Event("onActivate", &Checkpoint::onActivate)
        .Event("onPlayerReviveHere", &Checkpoint::onPlayerReviveHere)
        .Operation("Deactivate", &Checkpoint::Deactivate)
        .Operation("SetAllowActivate", &Checkpoint::SetAllowActivate);
}

void Checkpoint::OnPlayerRevive() {
    if (!_activeCheckpoint) return;
    _activeCheckpoint->PlayBurst();
    _activeCheckpoint->onPlayerReviveHere.Raise();
}

bool Checkpoint::Activate() {
    if (Active() || !_allowActivate) return false;
    // The old checkpoint goes first: its Deactivate clears the shared reference, and would do
    // nothing once that pointed here.
    if (_activeCheckpoint) _activeCheckpoint->Deactivate(true);
    _activeCheckpoint = this;
    _collider->SetEnabled(false);

    QVNotification::Push(activateString.Resolve());
    // Listeners run with this checkpoint already active and its collider off.
    onActivate.Raise();
    Audio::Get().Play(this, activationSound);
    PlayActivation();
    StatisticsStore::Instance->AddCheckpointCount();
    return true;
}

void Checkpoint::Deactivate(bool playAnimation) {
    // Keeps a checkpoint that is disabled while another is active from clearing the other's
    // reference.
    if (!Active()) return;
    _activeCheckpoint = nullptr;
    _collider->SetEnabled(true);
    if (playAnimation) PlayDeactivation();
}

void Checkpoint::Start() {
    _collider = Get<CircleCollider2D>();
    _bubbleScale = bubbleSprite->GetObject().scale;
    _iconAlpha = iconSprite->color.a;
    _gravity = forceField->gravity;
}

void Checkpoint::PlayActivation() {
    PlayBurst();
    SpringBubble(_bubbleScale * kActiveBubbleScale, kShrinkTime);
    iconSprite->color.a = 0;
    iconSprite->SetEnabled(true);
    // A fade-out still under way would end by disabling the icon sprite, so it is cancelled before
    // the fade-in.
    _iconTween.Cancel();
    _iconTween = TweenAlpha(iconSprite, _iconAlpha, kIconFadeTime).Delay(kIconDelay);
}

void Checkpoint::PlayDeactivation() {
    SpringBubble(_bubbleScale, kSwellTime);
    _iconTween.Cancel();
    _iconTween = TweenAlpha(iconSprite, 0, kIconFadeTime).OnComplete([this] { iconSprite->SetEnabled(false); });
    // The reversed sign makes the field act opposite to the pulse of an activation.
    PulseForceField(-_gravity);
}

void Checkpoint::PlayBurst() {
    activateParticle->GetObject().SetActive(true);
    effectRingSprite->SetEnabled(true);
    // Puts the ring back to its first state at once, without waiting for the tween's first step.
    UpdateRing(0);
    _ringTween.Cancel();
    _ringTween = TweenValue(0, 1, kRingTime, &Checkpoint::UpdateRing).Ease(Ease::OutQuart);
    _ringTween.OnComplete([this] { effectRingSprite->SetEnabled(false); });
    PulseForceField(_gravity);
}

void Checkpoint::UpdateRing(float progress) {
    // Halfway, the scale is 0.6 + 0.5 * 0.3 = 0.75.
    effectRingSprite->GetObject().scale = Vec3(Lerp(kRingStartScale, kRingEndScale, Clamp01(progress)));
    effectRingSprite->color = kWhite.WithAlpha(effectRingAlphaCurve.Evaluate(progress));
}

void Checkpoint::SpringBubble(Vec3 scale, float seconds) {
    _bubbleTween.Cancel();
    _bubbleTween = TweenScale(bubbleSprite->GetObject(), scale, seconds).Ease(Ease::OutElastic);
}

void Checkpoint::PulseForceField(float gravity) {
    forceField->gravity = gravity;
    forceField->SetEnabled(true);
    // An earlier pulse's pending call would switch the field off too soon for this one.
    _pulse.Cancel();
    _pulse = DelayedCall(kPulseTime, [this] {
        forceField->SetEnabled(false);
        // Restores the recorded gravity, which a deactivation had reversed.
        forceField->gravity = _gravity;
    });
}

}  // namespace Quorvel
