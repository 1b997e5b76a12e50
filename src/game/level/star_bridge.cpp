/*
 * Opens and closes a tube with a flag, a colour fade and the colliders of its two entrances.
 * Opening brightens the tube first and enables the colliders when the fade ends; closing disables
 * them at once while the colour fades. Entering at either end records the direction and plays the
 * bridge effect on this object.
 */
#include "game/level/star_bridge.h"

#include "game/level/qv_effect_system.h"
#include "game/level/qv_player_controller.h"
#include "game/level/qv_player_life.h"
#include "game/level/star_bridge_sprite.h"

namespace Quorvel {
namespace {

constexpr float kFadeTime = 0.5f;

void PlaceEntrance(Object& entrance, Vec3 position, Vec2 outward) {
    entrance.SetWorldPosition(position);
    entrance.SetWorldRotation(FromEuler({0, 0, AngleOf(outward)}));
}

}  // namespace

void StarBridge::Describe(Schema<StarBridge>& schema) {
    schema.Field("path", &StarBridge::path)
        .Field("tubeLineRenderer", &StarBridge::tubeLineRenderer)
        .Field("startEntrance", &StarBridge::startEntrance)
        .Field("endEntrance", &StarBridge::endEntrance)
        .Field("visualResolution", &StarBridge::visualResolution)
        .Field("inactiveColor", &StarBridge::inactiveColor)
        .Event("onActivate", &StarBridge::onActivate)
        .Event("onDeactivate", &StarBridge::onDeactivate)
        .Event("onResetState", &StarBridge::onResetState)
        .Operation("Activate", &StarBridge::Activate)
        .Operation("Deactivate", &StarBridge::Deactivate)
        .Operation("HandlePlayerEnter", &StarBridge::HandlePlayerEnter)
        .Operation("UpdateState", &StarBridge::UpdateState);
}

void StarBridge::Activate() {
    if (_activated) return;
    // A closing fade that is still running would write the same colours as the new one.
    _fade.Cancel();
    _fade = TweenValue(0, 1, kFadeTime, &StarBridge::UpdateColor).OnComplete([this] { SetEntrancesOpen(true); });
    _activated = true;
    onActivate.Raise();
}

void StarBridge::Deactivate() {
    if (!_activated) return;
    // This also drops the completion of an opening fade, which would otherwise enable the
    // entrances of a closed bridge.
    _fade.Cancel();
    _fade = TweenValue(1, 0, kFadeTime, &StarBridge::UpdateColor);
    SetEntrancesOpen(false);
    onDeactivate.Raise();
    StartRoutine(RepeatClosing());
    // Cleared after the first event, so its listeners still see the bridge as activated, while
    // those of the repeat a frame later see it closed.
    _activated = false;
}

void StarBridge::HandlePlayerEnter(bool reverseDirection) {
    // A dead craft drifts on, and a flight would take it away from the checkpoint at which it revives.
    if (StarBridgeSprite::Instance->IsPlaying() || !QVPlayerController::Instance->Get<QVPlayerLife>()->Alive()) return;
    // Stored before the effect starts, so that the direction is already right when the flight
    // begins.
    _reverseDirection = reverseDirection;
    QVEffectSystem::PlayEffect(QVEffectSystem::kStarBridge, &GetObject());
}

void StarBridge::UpdateState() {
    const float length = path->Length();
    tubeLineRenderer->points = path->PositionsEvery(visualResolution);
    // A length of 3.2 is no multiple of a 0.5 spacing, so the last point is set to the exact end,
    // where the entrance stands. The list must hold at least one point.
    tubeLineRenderer->points.back() = path->PositionAt(length);
    // The tangent at the start runs into the tube, so it is negated to point outward.
    PlaceEntrance(startEntrance->GetObject(), path->PositionAt(0), -path->TangentAt(0));
    PlaceEntrance(endEntrance->GetObject(), path->PositionAt(length), path->TangentAt(length));
}

void StarBridge::Start() {
    UpdateState();
    // The authored colours must be read before the first tint overwrites them. Both entrances
    // share the colour of the start one.
    _entranceColor = startEntrance->color;
    _lineColor = tubeLineRenderer->color;
    UpdateColor(0);
    SetEntrancesOpen(false);
}

Routine StarBridge::RepeatClosing() {
    co_await NextFrame();
    SetEntrancesOpen(false);
    onDeactivate.Raise();
}

void StarBridge::SetEntrancesOpen(bool open) const {
    startEntrance->Get<Collider2D>()->SetEnabled(open);
    endEntrance->Get<Collider2D>()->SetEnabled(open);
}

void StarBridge::UpdateColor(float openness) {
    // White leaves the authored colours as they are. With an inactive alpha of 0.5, an openness of
    // 0.5 scales alpha by 0.75.
    const Color tint = Lerp(inactiveColor, kWhite, Clamp01(openness));
    startEntrance->color = endEntrance->color = _entranceColor * tint;
    tubeLineRenderer->color = _lineColor * tint;
}

}  // namespace Quorvel
