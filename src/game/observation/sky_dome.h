#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/render/renderer.h"
#include "game/observation/milky_way.h"
#include "game/prelude.h"

namespace Quorvel {

/// The colours of the night all round its object. The dusk and the galaxy's glow are painted once onto the corners of
/// a fine mesh, so that together they cost one layer to draw. Where the colours change evenly, as they do away from the
/// galaxy, a square of the mesh is drawn with fewer and larger cells.
class SkyDome : public Renderer {
public:
    static void Describe(Schema<SkyDome>& schema);

    void Draw(DrawList& list) override;

    float radius = 500;

    // The colour of the air by elevation: where the sun has set, and opposite.
    Keyframes<Color> sunsetSide;
    Keyframes<Color> nightSide;
    float sunsetHeading = 0;

    Ref<MilkyWay> milkyWay;
    Keyframes<Color> galaxyGlow;  ///< The light that it adds, by its density...
    Curve clearness;              ///< ...and the share of that which gets through the air, by elevation.

private:
    /// A square of the mesh, drawn or left out as a whole.
    struct Patch {
        Vec3 center;
        float reach = 0;
        std::vector<Vertex> vertices;
        std::size_t cells = 0;  ///< Along each side.
    };

    void Build();
    Patch BuildPatch(Quat face, int column, int row) const;
    Color ColorAt(Vec3 direction) const;

    std::vector<Patch> _patches;                             ///< Built when first drawn.
    std::vector<std::vector<DrawList::Index>> _gridIndices;  ///< By the number of cells along a side.
};

}  // namespace Quorvel
