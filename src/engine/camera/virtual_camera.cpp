#include "engine/camera/virtual_camera.h"

#include "engine/camera/camera_rig.h"

namespace engine {

void VirtualCamera::Describe(Schema<VirtualCamera>& schema) {
    schema.Field("priority", &VirtualCamera::priority)
        .Field("orthographicSize", &VirtualCamera::orthographicSize)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Optional("follow", &VirtualCamera::follow)
        .Field("followOffset", &VirtualCamera::followOffset)
        .Field("damping", &VirtualCamera::damping)
        .Optional("lookAt", &VirtualCamera::lookAt)
        .Field("blendTime", &VirtualCamera::blendTime);
}

void VirtualCamera::OnTargetWarped(const Object& target, Vec3 delta) {
    if (_lastTarget && follow.Get() == &target) *_lastTarget += delta;
}

void VirtualCamera::OnEnable() {
    _confiner = Find<Confiner2D>();
    _lastTarget.reset();
    _lag = {};
    CameraRig::Get()._cameras.Add(*this);
}

void VirtualCamera::OnDisable() {
    CameraRig::Get()._cameras.Remove(*this);
}

void VirtualCamera::Advance(float seconds, float aspect) {
    _shot.position = Confined(follow ? Trail(seconds, aspect) : GetObject().WorldPosition(), aspect);
    _shot.rotation = lookAt ? LookRotation(lookAt->WorldPosition() - _shot.position) : GetObject().WorldRotation();
    _shot.orthographicSize = orthographicSize;
    _shot.fieldOfView = fieldOfView;
}

Vec3 VirtualCamera::Trail(float seconds, float aspect) {
    // It is the confined goal that is trailed, so that the view glides to rest at an edge instead of striking it.
    const Vec3 target = follow->WorldPosition() + followOffset;
    const Vec3 goal = Confined(target, aspect);
    const Vec3 moved = goal - Confined(std::exchange(_lastTarget, target).value_or(target), aspect);
    if (damping <= 0) return goal;

    // The exact decay behind a goal that moved evenly through the frame: the lag is the same at any frame rate.
    const float elapsed = seconds / damping;
    const float movedShare = elapsed > 0 ? -std::expm1(-elapsed) / elapsed : 1;
    _lag = _lag * std::exp(-elapsed) + moved * movedShare;
    return goal - _lag;
}

Vec3 VirtualCamera::Confined(Vec3 position, float aspect) const {
    if (!_confiner || !_confiner->IsRunning()) return position;
    return {_confiner->Confine(position, Vec2(aspect, 1) * orthographicSize), position.z};
}

}  // namespace engine
