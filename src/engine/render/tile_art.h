#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "engine/core/service.h"
#include "engine/render/texture.h"

namespace engine {

enum class TileStyle { Cloud, Wall };

/// Paints the tiles of clouds and walls into the atlas, as they are needed.
///
/// A tile is as big as a cell, but lies over the corner where four cells meet and shows all that they make of that
/// square. Tiles therefore never overlap, and a map fades as one shape.
class TileArt : public Service<TileArt> {
public:
    /// A cloud's puffs come in two sizes. Walls have only small cells.
    enum class Cell : std::uint8_t { Empty, Small, Large };

    struct Tile {
        TileStyle style{};
        Pixel fill{};
        Pixel rim{};
        int pixels = 0;               ///< Along a side.
        std::array<Cell, 4> cells{};  ///< Bottom left, bottom right, top left, top right.

        auto operator<=>(const Tile&) const = default;
    };

    /// The number of pixels to give a tile that is shown with this many.
    static int PixelsFor(float shown);

    /// The region holds for this frame.
    const TextureRegion& RegionOf(const Tile& tile);

private:
    std::map<Tile, TextureRegion> _regions;
    int _atlasGeneration = 0;
};

}  // namespace engine
