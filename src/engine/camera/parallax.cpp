/*
 * Registers scenery with the camera rig while it is enabled, and shifts it with the eye.
 */
#include "engine/camera/parallax.h"

#include "engine/camera/camera_rig.h"

namespace engine {

void Parallax::Describe(Schema<Parallax>& schema) {
    schema.Field("follow", &Parallax::follow);
}

void Parallax::OnEnable() {
    CameraRig::Get()._scenery.Add(*this);
}

void Parallax::OnDisable() {
    CameraRig::Get()._scenery.Remove(*this);
}

void Parallax::Place(Vec2 eye) {
    // Reckoned from _home, so errors do not pile up: with follow 0.8, an eye 10 away moves the
    // object 8.
    GetObject().SetWorldPosition(_home + Vec3((eye - Vec2(_home)) * follow, 0));
}

}  // namespace engine
