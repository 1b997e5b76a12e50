#pragma once

#include <optional>

#include "engine/camera/confiner_2d.h"
#include "engine/scene/component.h"

namespace engine {

/// Where a camera is, and what its lens takes in.
struct Shot {
    Vec3 position;
    Quat rotation;
    float orthographicSize = 0;
    float fieldOfView = 0;
};

/// A point of view that the `CameraBrain` can give to the real camera. Of the running ones, that with the highest
/// priority is live, and among equals the one enabled last. It looks from its object's pose unless it has targets.
///
///     VirtualCamera: {follow: /Craft, damping: 0.25, orthographicSize: 5}
///     VirtualCamera: {priority: 1, lookAt: Lamp, fieldOfView: 30, blendTime: 1.2}
class VirtualCamera : public Component {
public:
    static void Describe(Schema<VirtualCamera>& schema);

    /// Says that `target` was placed `delta` further on. If it is being followed, the view jumps along with it.
    void OnTargetWarped(const Object& target, Vec3 delta);

    int priority = 0;
    float orthographicSize = 5;  ///< Half the height of the view, in world units.
    float fieldOfView = 60;      ///< From bottom to top.

    Ref<Object> follow;
    Vec3 followOffset{0, 0, -10};

    /// By how many seconds the view trails a target that moves steadily.
    float damping = 0;

    Ref<Object> lookAt;

    /// How long a blend to this camera takes, in place of the brain's own time.
    std::optional<float> blendTime;

private:
    friend class CameraBrain;

    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds, float aspect);
    Vec3 Trail(float seconds, float aspect);
    Vec3 Confined(Vec3 position, float aspect) const;

    Ref<Confiner2D> _confiner;
    Shot _shot;
    std::optional<Vec3> _lastTarget;
    Vec3 _lag;
};

}  // namespace engine
