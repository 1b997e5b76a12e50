/*
 * Maps world points to pixels and judges the scale and visibility of things, flat or in
 * perspective. ToPixels goes by the matrix, the other methods by the eye, axes and half extent, so
 * both must describe the same view.
 */
#include "engine/render/view.h"

namespace engine {

namespace {

/// Whatever is nearer, or behind the viewer, is measured as if it were this far.
constexpr float kLeastDistance = 0.1f;

}  // namespace

View View::Flat(Vec2 extent, Vec2 pixels) {
    View view{.pixels = pixels, .eye = {extent * 0.5f, 0}, .halfExtent = extent * 0.5f};
    // The groups are columns: x from 0 to extent.x becomes -1 to 1, and z is dropped.
    view.worldToClip = Mat4({2 / extent.x, 0, 0, 0}, {0, 2 / extent.y, 0, 0}, {0, 0, 0, 0}, {-1, -1, 0, 1});
    return view;
}

Vec2 View::ToPixels(Vec3 point) const {
    const Vec4 clip = worldToClip * Vec4(point, 1);
    const float w = std::abs(clip.w) < kTinyLength ? kTinyLength : clip.w;
    return (Vec2(clip) / w + 1.0f) * 0.5f * pixels;
}

float View::PixelsPerUnit(Vec3 point) const {
    const float distance = perspective ? std::max(glm::dot(point - eye, forward), kLeastDistance) : 1;
    return pixels.y / (2 * halfExtent.y * distance);
}

bool View::Sees(Vec3 center, float radius) const {
    const Vec3 offset = center - eye;
    const Vec2 across = glm::abs(Vec2(glm::dot(offset, right), glm::dot(offset, up)));
    const float depth = glm::dot(offset, forward);
    // In perspective the sides slant, which widens the margin: half extent 1, depth 10 and radius
    // 1 reach 10 + 1.41.
    const Vec2 reach =
        perspective ? halfExtent * depth + radius * glm::sqrt(halfExtent * halfExtent + 1.0f) : halfExtent + radius;
    return across.x <= reach.x && across.y <= reach.y && (!perspective || depth > -radius);
}

float LargestScale(const Mat4& transform) {
    return std::max({glm::length(transform[0]), glm::length(transform[1]), glm::length(transform[2])});
}

}  // namespace engine
