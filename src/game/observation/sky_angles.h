#pragma once

#include "game/prelude.h"

namespace Quorvel {

/// Degrees to the right of north, which is the z axis, in -180..180.
inline float HeadingOf(Vec3 direction) {
    return AngleOf({direction.z, direction.x});
}

/// Degrees above the horizon.
inline float ElevationOf(Vec3 direction) {
    return AngleOf({std::hypot(direction.x, direction.z), direction.y});
}

/// The rotation that turns the z axis to this heading and elevation. A positive turn about x would look down.
inline Quat Facing(float heading, float elevation) {
    return FromEuler({-elevation, heading, 0});
}

inline Vec3 SkyDirection(float heading, float elevation) {
    return Facing(heading, elevation) * Vec3(0, 0, 1);
}

}  // namespace Quorvel
