#pragma once

#include <span>
#include <vector>

#include "engine/render/renderer.h"
#include "game/prelude.h"

namespace Quorvel {

/// A ring of hills in silhouette, all round its object. Heights are in degrees of elevation.
class HillRange : public Renderer {
public:
    static void Describe(Schema<HillRange>& schema);

    void Draw(DrawList& list) override;

    float radius = 300;
    float elevation = 0;  ///< Of the skyline, on average.
    float height = 3;     ///< By how much it rises and falls.
    float frequency = 3;  ///< The higher, the narrower the hills.
    float seed = 0;
    float depth = 10;  ///< How far below `elevation` it reaches. Something nearer should hide its foot.
    Color footColor;   ///< It shades to this from its own colour at the skyline.

private:
    void Awake() override;

    /// A ball that holds a sector, which is drawn or left out as a whole.
    struct Ball {
        Vec3 center;
        float reach = 0;
    };

    float SkylineAt(float heading) const;
    std::span<const Vertex> Sector(int first) const;

    std::vector<Vertex> _vertices;
    std::vector<DrawList::Index> _indices;  ///< Of one sector.
    std::vector<Ball> _sectors;
};

}  // namespace Quorvel
