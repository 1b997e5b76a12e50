/*
 * Turns a camera by splitting yaw and pitch between its parent and itself. Drags go through Rotate
 * and are summed per frame; LateUpdate turns each sum into a rate in a ring of samples, and
 * UnlockRotation averages the ring into the velocity that Glide then wears down. A lookTarget
 * overrides both drags and glide. Each of these ways of turning ends in PureRotate, which keeps
 * the pitch in range.
 */
#include "game/observation/camera_controller.h"

#include <numeric>

#include "game/observation/sky_angles.h"

namespace Quorvel {
namespace {

constexpr float kFocusTime = 0.6f;

}  // namespace

void CameraController::Describe(Schema<CameraController>& schema) {
    schema.Needs<VirtualCamera>()
        .Field("cameraBase", &CameraController::cameraBase)
        .Field("minPitchAngle", &CameraController::minPitchAngle)
        .Field("maxPitchAngle", &CameraController::maxPitchAngle)
        .Field("velocityAverageFrames", &CameraController::velocityAverageFrames)
        .Field("baseFriction", &CameraController::baseFriction)
        .Field("frictionFactor", &CameraController::frictionFactor)
        .Field("baseFrictionSpeed", &CameraController::baseFrictionSpeed)
        .Optional("lookTarget", &CameraController::lookTarget)
        .Field("targetApproachSpeed", &CameraController::targetApproachSpeed)
        .Field("focusFOV", &CameraController::focusFOV);
}

void CameraController::Start() {
    _vCam = Get<VirtualCamera>();
    _startFOV = _vCam->fieldOfView;
    _pitchAngle = ElevationOf(GetObject().Forward());
    // At least one sample, because the ring's index and the mean both divide by the size.
    _velocitySamples.resize(std::max(velocityAverageFrames, 1));
}

void CameraController::Update() {
    if (lookTarget) {
        ApproachTarget();
    } else if (!_lockRotation) {
        Glide();
    }
}

void CameraController::LateUpdate() {
    // A paused frame has no rate of turn.
    if (DeltaTime() > 0) _velocitySamples[_sampleCount++ % _velocitySamples.size()] = _cacheRotation / DeltaTime();
    _cacheRotation = {};
}

void CameraController::Rotate(float x, float y) {
    if (lookTarget) return;
    PureRotate({x, y});
    _cacheRotation += Vec2(x, y);
}

void CameraController::LockRotation() {
    _lockRotation = true;
    // Leaves only the coming drag in the mean. A drag shorter than the ring is averaged with the
    // zeros that remain, so it glides more slowly.
    std::ranges::fill(_velocitySamples, Vec2());
}

void CameraController::UnlockRotation() {
    _lockRotation = false;
    const Vec2 sum = std::accumulate(_velocitySamples.begin(), _velocitySamples.end(), Vec2());
    _currentRotationVelocity = sum / static_cast<float>(_velocitySamples.size());
}

void CameraController::PureRotate(Vec2 turn) {
    cameraBase->Rotate({0, turn.x, 0});
    // The pitch is tracked as a number and clamped here, so the camera's rotation is rebuilt from
    // it rather than added to.
    _pitchAngle = std::clamp(_pitchAngle + turn.y, minPitchAngle, maxPitchAngle);
    GetObject().rotation = Facing(0, _pitchAngle);
}

void CameraController::ApproachTarget() {
    const Vec3 toTarget = lookTarget->WorldPosition() - GetObject().WorldPosition();
    // The remainder picks the short way round: from heading 350 to 10 the difference of -340
    // becomes 20.
    const Vec2 remaining(std::remainder(HeadingOf(toTarget) - HeadingOf(cameraBase->Forward()), 360.0f),
                         ElevationOf(toTarget) - _pitchAngle);
    // Covers a share of what remains, so the turn slows as it nears the target. At speed 7 and a
    // frame of 0.02 seconds, that is 14%.
    PureRotate(remaining * DeltaTime() * targetApproachSpeed);
}

void CameraController::Glide() {
    PureRotate(_currentRotationVelocity * DeltaTime());
    const float excess = std::max(glm::length(_currentRotationVelocity) - baseFrictionSpeed, 0.0f);
    // With the defaults, a glide at 85 degrees a second has an excess of 50 and loses 7 + 0.6 * 50
    // = 37 a second. At 35 or less it loses a steady 7.
    const float friction = baseFriction + frictionFactor * excess;
    _currentRotationVelocity = MoveTowards(_currentRotationVelocity, Vec2(), friction * DeltaTime());
}

void CameraController::TweenFieldOfView(float to, Ease ease) {
    // Stops a zoom still under way from pulling the field of view against the new one.
    _fovTween.Cancel();
    _fovTween = TweenField(_vCam, &VirtualCamera::fieldOfView, to, kFocusTime).Ease(ease);
}

}  // namespace Quorvel
