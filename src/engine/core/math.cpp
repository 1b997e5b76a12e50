/*
 * Builds rotations from angles in degrees.
 */
#include "engine/core/math.h"

namespace engine {

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Quat LookRotation(Vec3 forward) {
    // Negated because a positive pitch looks down: forward (0, 1, 1) gives AngleOf({1, 1}) = 45,
    // so the pitch is -45.
    const float pitch = -AngleOf({glm::length(Vec2(forward.x, forward.z)), forward.y});
    const float yaw = AngleOf({forward.z, forward.x});
    return FromEuler({pitch, yaw, 0});
}

}  // namespace engine
