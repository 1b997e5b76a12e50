/*
 * Runs a contact that the player earns by staying in range. The trigger callbacks set the in-range
 * flag, fixed steps count the time, and frames show the progress as a growing fill and a changing
 * sound. Leaving the range, or completing the contact, starts a fade-back that resets the timer
 * when it ends. Coming back earlier cancels that fade and keeps the count, unless the contact was
 * already made.
 */
#include "game/level/satellite_npc.h"

#include "engine/core/random.h"
#include "game/effects/loop_sound.h"
#include "game/level/tags.h"
#include "game/save/statistics_store.h"

namespace Quorvel {

constexpr float kSparkOffsetRange = 1000;
constexpr float kSlowestFlicker = 0.1f;
constexpr float kFlickerPerOffset = 1.0f / 2400;
constexpr float kFillAlphaRate = 6.5f;
constexpr float kAreaCutTime = 0.003f;
constexpr float kHideTime = 0.5f;
constexpr float kHiddenScale = 0.85f;

void SatelliteNPC::Describe(Schema<SatelliteNPC>& schema) {
    schema.Field("interactRadius", &SatelliteNPC::interactRadius)
        .Field("confirmInteractTime", &SatelliteNPC::confirmInteractTime)
        .Field("confirmResetTime", &SatelliteNPC::confirmResetTime)
        .Field("storyName", &SatelliteNPC::storyName)
        .Event("onInteract", &SatelliteNPC::onInteract)
        .Field("sparkRotationSpeed", &SatelliteNPC::sparkRotationSpeed)
        .Field("areaAudioSource", &SatelliteNPC::areaAudioSource)
        .Required("areaVolumeCurve", &SatelliteNPC::areaVolumeCurve)
        .Required("areaPitchCurve", &SatelliteNPC::areaPitchCurve)
        .Field("confirmInteractSound", &SatelliteNPC::confirmInteractSound)
        .Field("mainSprite", &SatelliteNPC::mainSprite)
        .Field("rangeIndicatorTransform", &SatelliteNPC::rangeIndicatorTransform)
        .Field("rangeFillTransform", &SatelliteNPC::rangeFillTransform)
        .Field("circleCollider", &SatelliteNPC::circleCollider)
        .Field("sparkSprites", &SatelliteNPC::sparkSprites)
        .Field("objectSlots", &SatelliteNPC::objectSlots)
        .Event("onHide", &SatelliteNPC::onHide)
        .Operation("Hide", &SatelliteNPC::Hide);
}

void SatelliteNPC::Hide() {
    if (std::exchange(_hide, true)) return;
    circleCollider->SetEnabled(false);
    TweenScale(GetObject(), kHiddenScale, kHideTime).Ease(Ease::OutCubic).OnComplete([this] { UpdateAreaAudio(0); });

    const auto fadeOut = [this](Ref<Renderer> renderer) { TweenAlpha(renderer, 0, kHideTime).Ease(Ease::OutCubic); };
    // Parts of the indicator without a renderer are passed over, though the walk still visits
    // them.
    rangeIndicatorTransform->Walk([&](Object& part) {
        if (const Ref<Renderer> renderer = part.Find<Renderer>()) fadeOut(renderer);
    });
    fadeOut(mainSprite);
    for (const Ref<SpriteRenderer>& spark : sparkSprites) fadeOut(spark);
    onHide.Raise();
}

void SatelliteNPC::Start() {
    // The indicator is one unit across, so its scale is the diameter: a radius of 1.5 gives 3.
    rangeIndicatorTransform->scale = Vec3(2 * interactRadius);
    circleCollider->SetRadius(interactRadius);
    _fillSprite = rangeFillTransform->Get<SpriteRenderer>();
    // The authored colour is kept as the base, because the fade and the fill both overwrite the
    // sprite's own.
    _fillColor = _fillSprite->color;
    for (const Ref<SpriteRenderer>& sprite : sparkSprites) {
        _sparks.push_back({sprite, sprite->color, Random::Get().Range(0, kSparkOffsetRange)});
    }

    // The first announcement waits until now, when everybody who listens is awake.
    OnNewSatelliteEnable.Raise(this);
    // An enable before this point announces nothing, so the satellite is not announced twice at
    // its start; later enables announce it themselves.
    _initialized = true;
}

void SatelliteNPC::OnEnable() {
    if (_initialized) OnNewSatelliteEnable.Raise(this);
}

void SatelliteNPC::FixedUpdate() {
    if (!_playerInRange || _contactMade) return;
    _confirmInteractTimer += Clock::kFixedStep;
    // The tolerance absorbs rounding in the summed steps, which could otherwise delay the contact
    // by one step.
    if (_confirmInteractTimer + Clock::kTolerance >= confirmInteractTime) CompleteContact();
}

void SatelliteNPC::Update() {
    // Sparks and fill write their colours each frame, which would undo the fade-out that hiding
    // has started.
    if (_hide) return;
    for (const Spark& spark : _sparks) UpdateSpark(spark);
    UpdateFill();
}

void SatelliteNPC::OnTriggerEnter(Collider2D& other) {
    if (!other.HasTag(kPlayerTag)) return;
    _playerInRange = true;
    // The timer is cleared only when the fade completes, so cancelling it resumes the old count.
    // After a contact the fade is left to finish, and counting starts again once it has.
    if (!_contactMade) _fadeBack.Cancel();
}

void SatelliteNPC::OnTriggerExit(Collider2D& other) {
    if (!other.HasTag(kPlayerTag)) return;
    _playerInRange = false;
    if (!_contactMade) FadeBack();
}

void SatelliteNPC::CompleteContact() {
    // Another contact takes leaving the range and coming back.
    _playerInRange = false;
    // Stops the count and keeps the trigger callbacks away from the fade-back until the timer is
    // reset.
    _contactMade = true;
    FadeBack();
    onInteract.Raise(this);
    TweenValue(1, 0, kAreaCutTime, &SatelliteNPC::UpdateAreaAudio);
    Audio::Get().Play(this, confirmInteractSound);
    StatisticsStore::Instance->AddSatInteractCount();
}

void SatelliteNPC::FadeBack() {
    // An older fade left running would drive the same fill and could reset the timer early.
    _fadeBack.Cancel();
    // Leaving after 1 of 2 seconds starts the fade at 0.5, so the sound falls from the level it
    // had reached.
    _fadeBack = TweenValue(Progress(), 0, confirmResetTime, &SatelliteNPC::UpdateResetState).Ease(Ease::OutCubic);
    _fadeBack.OnComplete([this] { ResetTimer(); });
}

void SatelliteNPC::UpdateResetState(float progress) {
    _fillSprite->color = _fillColor.Faded(progress);
    UpdateAreaAudio(progress);
}

void SatelliteNPC::ResetTimer() {
    _confirmInteractTimer = 0;
    _contactMade = false;
    // The fill only ever grows in its frame update, so it must return to zero here before another
    // contact can show.
    rangeFillTransform->scale = Vec3(0);
}

void SatelliteNPC::UpdateSpark(const Spark& spark) const {
    // At a speed of 80, an offset of 500 turns a spark at 120 degrees per second; the whole range
    // spans 80 to 160.
    const float degreesPerSecond = (1 + spark.offset / kSparkOffsetRange) * sparkRotationSpeed;
    spark.sprite->GetObject().Rotate({0, 0, degreesPerSecond * DeltaTime()});

    // Offsets from 0 to 1000 give speeds from 0.1 to about 0.52. The offset is also the second
    // noise coordinate, so sparks do not flicker in step.
    const float flickerSpeed = kSlowestFlicker + spark.offset * kFlickerPerOffset;
    spark.sprite->color = spark.color.Faded(PerlinNoise(flickerSpeed * GameTime(), spark.offset));
}

void SatelliteNPC::UpdateFill() {
    const float progress = Clamp01(Progress());
    // The timer stands still during a fade-back, so once the scale has caught up this leaves
    // colour and sound to the fade.
    if (rangeFillTransform->scale.x >= progress) return;

    rangeFillTransform->scale = Vec3(progress);
    const float alpha = Lerp(_fillColor.a, std::sqrt(progress), Clamp01(kFillAlphaRate * DeltaTime()));
    _fillSprite->color = _fillColor.WithAlpha(alpha);
    UpdateAreaAudio(progress);
}

void SatelliteNPC::UpdateAreaAudio(float progress) {
    DriveLoopSound(*areaAudioSource, areaVolumeCurve, areaPitchCurve, progress);
}

}  // namespace Quorvel
