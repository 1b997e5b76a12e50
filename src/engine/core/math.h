#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// In the world and on the screen alike, x points right, y up and z into the screen. Angles are in degrees.
// Vectors start as zero, rotations and matrices as the identity.

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Size = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;

/// A vector no longer than this has no direction.
inline constexpr float kTinyLength = 0.00001f;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped: a `t` outside 0..1 goes beyond the ends.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Ties are rounded to even.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

/// The unit vector along `vector`, or zero when it has no direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > kTinyLength ? vector / length : Vector();
}

template <class Vector>
Vector ClampLength(const Vector& vector, float maxLength) {
    return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

/// A number or a point, moved toward `target` by `step` without passing it.
template <class T>
T MoveTowards(const T& current, const T& target, float step) {
    const float distance = glm::length(target - current);
    return distance <= step || distance == 0 ? target : current + (target - current) / distance * step;
}

/// Counter-clockwise from the x axis, in -180..180.
inline float AngleOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

/// The counter-clockwise turn from one direction to another, in -180..180; 0 when either is zero.
inline float SignedAngle(Vec2 from, Vec2 to) {
    return AngleOf({glm::dot(from, to) + 0.0f, from.x * to.y - from.y * to.x});
}

/// Rolls about z (counter-clockwise), then pitches about x (down), then yaws about y (to the right).
Quat FromEuler(Vec3 degrees);

/// The upright rotation that turns the z axis to `forward`.
Quat LookRotation(Vec3 forward);

/// An axis-aligned rectangle.
struct Bounds {
    Vec2 min;
    Vec2 max;

    static Bounds Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Extent() const { return max - min; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Bounds Intersection(const Bounds& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Bounds&) const = default;
};

/// A half-line in the world.
struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Of length 1.
};

}  // namespace engine
