#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/tile_art.h"

namespace engine {

/// A cloud or a wall, made of square cells. The map's bottom left corner is at its object, and cell (0, 0) is there.
/// A cloud's puffs reach about a quarter of a cell beyond its cells.
///
///     TileMap:
///       style: Wall
///       cellSize: 1
///       rows: |        # or a list of rows; top row first; "#" is solid, "." and " " are empty
///         .###.
///         #####
class TileMap final : public MaterialRenderer {
public:
    /// The rows from the bottom up.
    struct Cells {
        std::vector<std::string> rows;
        int columns = 0;
    };

    static void Describe(Schema<TileMap>& schema);

    int Columns() const { return _cells.columns; }
    int Rows() const { return static_cast<int>(_cells.rows.size()); }

    /// False outside the map. The cell covers (x, y) to (x + 1, y + 1), times `cellSize`.
    bool IsSolid(int x, int y) const;

    void Draw(DrawList& list) override;

    TileStyle style = TileStyle::Cloud;
    float cellSize = 1;
    std::optional<Color> fill;  ///< Each style has colours of its own.
    std::optional<Color> rim;

private:
    /// Tiles are counted like cells, and tile (x, y) lies over that cell's bottom left corner.
    Bounds RectOf(Size firstTile, Size lastTile) const;
    std::array<TileArt::Cell, 4> CellsAround(Size tile) const;
    TileArt::Cell CellAt(Size place) const;
    void DrawBlock(DrawList& list, TileArt::Tile look, Size first, Size last) const;
    void DrawRow(DrawList& list, TileArt::Tile look, Size first, int lastX) const;

    Cells _cells;
};

void Read(const Node& node, TileMap::Cells& cells, const ReadContext& context);

}  // namespace engine
