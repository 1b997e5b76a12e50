#pragma once

#include <vector>

#include "engine/camera/virtual_camera.h"
#include "game/prelude.h"

namespace Quorvel {

/// Turns the virtual camera on its object about the sky: by drags, by the glide that follows one, or to a target.
/// Turns are (yaw, pitch) in degrees, to the right and upward. It begins at the pitch that the scene gives it.
class CameraController : public Behaviour {
public:
    static void Describe(Schema<CameraController>& schema);

    /// A drag's turn. It is ignored while there is a `lookTarget`.
    void Rotate(float x, float y);

    /// A finger has come down: the glide stops.
    void LockRotation();

    /// It has let go: the view glides on at the mean rate of the last frames.
    void UnlockRotation();

    void Focus() { TweenFieldOfView(focusFOV, Ease::InCubic); }
    void Unfocus() { TweenFieldOfView(_startFOV, Ease::OutCubic); }

    Vec2 CurrentRotationVelocity() const { return _currentRotationVelocity; }

    Ref<Object> cameraBase;  ///< The parent, which takes the yaw.
    float minPitchAngle = -15;
    float maxPitchAngle = 89;
    int velocityAverageFrames = 11;
    float baseFriction = 7;       ///< Degrees a second that the glide loses each second...
    float frictionFactor = 0.6f;  ///< ...and this share of what it has above `baseFrictionSpeed`.
    float baseFrictionSpeed = 35;
    Ref<Object> lookTarget;
    float targetApproachSpeed = 7;
    float focusFOV = 45;

private:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void PureRotate(Vec2 turn);
    void ApproachTarget();
    void Glide();
    void TweenFieldOfView(float to, Ease ease);

    Ref<VirtualCamera> _vCam;
    float _pitchAngle = 0;
    std::vector<Vec2> _velocitySamples;
    std::size_t _sampleCount = 0;
    Vec2 _cacheRotation;  ///< What drags have turned in this frame.
    bool _lockRotation = false;
    Vec2 _currentRotationVelocity;
    float _startFOV = 0;
    Tween _fovTween;
};

}  // namespace Quorvel
