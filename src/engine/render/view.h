#pragma once

#include "engine/core/math.h"

namespace engine {

/// A way of looking at things: how the world falls onto a rectangle of pixels.
struct View {
    /// Looks straight at the rectangle from (0, 0) to `extent`, and draws it with this many pixels.
    static View Flat(Vec2 extent, Vec2 pixels);

    /// Counted from the bottom left.
    Vec2 ToPixels(Vec3 point) const;

    /// How many pixels a length of one covers at this place, when it lies square to the viewer.
    float PixelsPerUnit(Vec3 point) const;

    /// Points from this place to the viewer. Not of length 1.
    Vec3 ToViewer(Vec3 point) const { return perspective ? eye - point : -forward; }

    /// False when all of this ball is out of sight.
    bool Sees(Vec3 center, float radius) const;

    Mat4 worldToClip;
    Vec2 pixels{1};
    Vec3 eye;
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    Vec2 halfExtent{1};  ///< Of what is seen: everywhere, or in perspective at a distance of one.
    bool perspective = false;
};

/// The most by which a transform stretches any of its axes.
float LargestScale(const Mat4& transform);

}  // namespace engine
