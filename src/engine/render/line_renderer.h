#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/render/renderer.h"

namespace engine {

/// A band through points, turned toward the camera, with smooth edges. A texture repeats along it once to the world
/// unit, times the material's scale.
///
///     LineRenderer:
///       points: [[0, 0], [4, 1], [8, 0]]
///       worldSpace: false
///       widthMultiplier: 0.1
///       gradient: {colors: signal, alphas: [[0, 0], [0.2, 1], [1, 0]]}
class LineRenderer final : public MaterialRenderer {
public:
    static void Describe(Schema<LineRenderer>& schema);

    void Draw(DrawList& list) override;

    std::vector<Vec3> points;
    bool worldSpace = true;
    float widthMultiplier = 0.1f;  ///< The width, in world units. Under a pixel, the line grows fainter instead.
    float softness = 0;            ///< The share of the width over which it fades toward its edges.
    Gradient gradient;             ///< Along its length.

private:
    /// A cut across the band: outer edge, inner edge, inner edge, outer edge.
    using Rib = std::array<Vertex, 4>;

    Rib RibAt(const View& view, Vec3 point, Vec3 side, float distance, float length) const;
};

}  // namespace engine
