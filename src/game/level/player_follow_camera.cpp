/*
 * Builds the lens size each frame from two parts: a base size that the transitions tween, and a
 * widening that follows the craft's speed. The tweens write only the base, and LateUpdate adds the
 * two, so zoom and speed can change together without fighting over the camera.
 */
#include "game/level/player_follow_camera.h"

#include "game/level/qv_player_controller.h"
#include "game/level/world_boundary.h"

namespace Quorvel {

void PlayerFollowCamera::Describe(Schema<PlayerFollowCamera>& schema) {
    schema.Needs<VirtualCamera>()
        .Needs<Confiner2D>()
        .Needs<WorldConfinerSetter>()
        .Field("lensStartOrthoSize", &PlayerFollowCamera::lensStartOrthoSize)
        .Field("transitionInTime", &PlayerFollowCamera::transitionInTime)
        .Field("transitionOutTime", &PlayerFollowCamera::transitionOutTime)
        .Field("speedOrthoSizeDelta", &PlayerFollowCamera::speedOrthoSizeDelta)
        .Field("speedOrthoSizeLerpSpeed", &PlayerFollowCamera::speedOrthoSizeLerpSpeed)
        .Operation("PlayTransitionIn", &PlayerFollowCamera::PlayTransitionIn)
        .Operation("PlayTransitionOut", &PlayerFollowCamera::PlayTransitionOut);
}

void PlayerFollowCamera::PlayTransitionIn() {
    // The camera is set directly as well, so that it does not wait for the next LateUpdate to show
    // the starting size.
    _camera->orthographicSize = _baseOrthoSize = lensStartOrthoSize;
    TweenValue(lensStartOrthoSize, _defaultOrthoSize, transitionInTime, &PlayerFollowCamera::UpdateLensOrthoSize)
        .Ease(Ease::OutCubic);
}

void PlayerFollowCamera::PlayTransitionOut() {
    TweenValue(_defaultOrthoSize, lensStartOrthoSize, transitionOutTime, &PlayerFollowCamera::UpdateLensOrthoSize)
        .Ease(Ease::InCubic);
}

void PlayerFollowCamera::Awake() {
    _camera = Get<VirtualCamera>();
    // The size authored on the camera is the resting size, where the zoom-in ends and the zoom-out
    // starts.
    _defaultOrthoSize = _baseOrthoSize = _camera->orthographicSize;
}

void PlayerFollowCamera::Start() {
    // Read in Start, since the controller sets Instance in its Awake.
    _player = QVPlayerController::Instance;
    _player->OnTeleport.Add(this, &PlayerFollowCamera::HandlePlayerTeleport);
}

void PlayerFollowCamera::LateUpdate() {
    // Half of maxSpeed adds 0.4 with the default delta of 0.8, and speeds beyond maxSpeed add no
    // more than the full 0.8.
    const float widening = speedOrthoSizeDelta * Clamp01(glm::length(_player->Velocity()) / _player->maxSpeed);
    // The clamp keeps a long frame from overshooting: at 0.3 seconds the factor would be 1.05.
    _speedOrthoSize = Lerp(_speedOrthoSize, widening, Clamp01(DeltaTime() * speedOrthoSizeLerpSpeed));
    _camera->orthographicSize = _baseOrthoSize + _speedOrthoSize;
}

void PlayerFollowCamera::HandlePlayerTeleport(Vec2 deltaPos) {
    // The camera is told of the jump so that it moves by the same amount instead of chasing the
    // craft.
    _camera->OnTargetWarped(_player->GetObject(), {deltaPos, 0});
    _speedOrthoSize = 0;
}

}  // namespace Quorvel
