#pragma once

#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

enum class TileStyle { Cloud, Wall };

/// A cloud or a wall, made of square cells. The map's bottom left corner is at its object, and cell (0, 0) is there.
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

private:
    Cells _cells;
};

void Read(const Node& node, TileMap::Cells& cells, const ReadContext& context);

}  // namespace engine
