#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A curve without kinks through waypoints in its object's own space. It is measured in world units from its start,
/// and can be used as soon as the scene is built.
///
///     SmoothPath: {waypoints: [[0, 0], [3, 2], [8, 1]]}
class SmoothPath : public Component {
public:
    static void Describe(Schema<SmoothPath>& schema);

    /// At least two, and no two neighbours the same.
    void SetWaypoints(std::vector<Vec3> waypoints);

    float Length() const { return Distances().back(); }

    /// In the world. A distance beyond an end counts as that end.
    Vec3 PositionAt(float distance) const;

    /// The direction toward the end, in the world and of length 1.
    Vec3 TangentAt(float distance) const;

    /// The positions at 0, `spacing`, twice that and so on, as far as the path goes.
    std::vector<Vec3> PositionsEvery(float spacing) const;

private:
    /// The stretch between two waypoints, as a cubic in t from 0 to 1.
    struct Span {
        Vec3 At(float t) const { return ((a * t + b) * t + c) * t + d; }
        Vec3 SlopeAt(float t) const { return (a * (3 * t) + b * 2.0f) * t + c; }

        Vec3 a, b, c, d;
    };

    struct Place {
        const Span& span;
        float t;
    };

    const std::vector<float>& Distances() const;
    Place PlaceAt(float distance) const;

    std::vector<Span> _spans;
    mutable std::vector<float> _distances;  ///< To evenly spread values of t; measured at first use.
};

}  // namespace engine
