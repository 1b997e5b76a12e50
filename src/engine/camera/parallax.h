#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Makes flat scenery seem far away, by moving its object part of the way with the brain's camera. The object is at
/// its own place when the camera is there.
///
///     Parallax: {follow: 0.8}         # 0 stays in the world, 1 stays in the view
///     Parallax: {follow: [1, 0.5]}
class Parallax : public Component {
public:
    static void Describe(Schema<Parallax>& schema);

    Vec2 follow{1};

private:
    friend class CameraRig;

    void Awake() override { _home = GetObject().WorldPosition(); }
    void OnEnable() override;
    void OnDisable() override;

    void Place(Vec2 eye);

    Vec3 _home;
};

}  // namespace engine
