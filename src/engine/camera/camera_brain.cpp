/*
 * Chooses the live virtual camera and writes its shot, or a blend towards it, to the object and
 * its Camera. Drive first advances the candidates, then switches if the best has changed, then
 * blends. _shot keeps the last result, from which the next blend sets out.
 */
#include "engine/camera/camera_brain.h"

#include "engine/camera/camera_rig.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

Shot Blend(const Shot& from, const Shot& to, float t) {
    return {Lerp(from.position, to.position, t), glm::slerp(from.rotation, to.rotation, t),
            Lerp(from.orthographicSize, to.orthographicSize, t), Lerp(from.fieldOfView, to.fieldOfView, t)};
}

}  // namespace

void CameraBrain::Describe(Schema<CameraBrain>& schema) {
    schema.Needs<Camera>().Field("blendTime", &CameraBrain::blendTime).Field("blendEase", &CameraBrain::blendEase);
}

void CameraBrain::OnEnable() {
    _camera = Get<Camera>();
    CameraRig::Get()._brain = this;
}

void CameraBrain::Drive(RefList<VirtualCamera>& cameras, Vec2 shake) {
    const float seconds = Clock::Get().Delta();
    VirtualCamera* best = nullptr;
    cameras.ForEach([&](VirtualCamera& candidate) {
        candidate.Advance(seconds, _camera->Aspect());
        // Of equal priorities the later in the list wins, which is the one enabled last.
        if (!best || candidate.priority >= best->priority) best = &candidate;
    });
    if (!best) return;
    if (best != _live.Get()) SwitchTo(*best);

    _blendElapsed += seconds;
    if (_outgoing && !_outgoing->IsRunning()) _outgoing = nullptr;
    if (_outgoing) _blendFrom = _outgoing->_shot;
    _shot = IsBlending() ? Blend(_blendFrom, best->_shot, Eased(blendEase, _blendElapsed / _blendLength)) : best->_shot;

    // The shake is turned to the camera's own axes and kept out of _shot, so that no blend starts
    // from a shaken place.
    GetObject().SetWorldPosition(_shot.position + _shot.rotation * Vec3(shake, 0));
    GetObject().SetWorldRotation(_shot.rotation);
    _camera->orthographicSize = _shot.orthographicSize;
    _camera->fieldOfView = _shot.fieldOfView;
}

void CameraBrain::SwitchTo(VirtualCamera& next) {
    // An unfinished blend is left from where it has got to.
    _outgoing = IsBlending() ? nullptr : _live;
    _blendFrom = _shot;
    _blendElapsed = 0;
    // A length of 0 is a cut, used when _live is empty.
    _blendLength = _live ? next.blendTime.value_or(blendTime) : 0;
    _live = &next;
}

}  // namespace engine
