#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/render/renderer.h"
#include "game/observation/milky_way.h"
#include "game/prelude.h"

namespace Quorvel {

/// Twinkling stars on the upper half of a sphere about its object: many faint ones and a few bright. The same seed
/// gives the same sky. They are kept in patches of the sky, and a patch out of view is passed over as a whole.
class StarField : public Renderer {
public:
    static void Describe(Schema<StarField>& schema);

    void Draw(DrawList& list) override;

    Asset<Sprite> sprite;
    int seed = 0;
    int count = 1000;
    float radius = 480;
    Vec2 size{1, 4};          ///< Of the faintest and the brightest.
    Keyframes<Color> colors;  ///< Each star draws its own from 0..1.
    Curve clearness;          ///< The share of their light that gets through the air, by elevation.
    float twinkle = 0.5f;     ///< The share of it that comes and goes.
    Ref<MilkyWay> milkyWay;   ///< If given, they crowd into it.

    /// Each star is one triangle about the middle half of the sprite, which is to be clear outside it: half the
    /// triangles of a square, for the many faint ones.
    bool triangles = false;

private:
    struct Star {
        Vec3 position;
        float size = 0;
        Color color;
        float twinkleRate = 0;
    };

    /// Stars that lie close together, in a ball.
    struct Patch {
        Vec3 center;
        float reach = 0;
        std::size_t first = 0;
        std::size_t end = 0;
    };

    void Scatter();
    void Gather();

    std::vector<Star> _stars;  ///< Scattered when first drawn, and ordered by patch.
    std::vector<Patch> _patches;
};

}  // namespace Quorvel
