#include "engine/render/tile_map.h"

#include "engine/core/strings.h"

namespace engine {

namespace {

constexpr char kSolid = '#';
constexpr std::string_view kCellCharacters = "#. ";

}  // namespace

void TileMap::Describe(Schema<TileMap>& schema) {
    schema.Extends<MaterialRenderer>()
        .Required("rows", &TileMap::_cells)
        .Field("style", &TileMap::style)
        .Field("cellSize", &TileMap::cellSize);
}

bool TileMap::IsSolid(int x, int y) const {
    return x >= 0 && y >= 0 && x < Columns() && y < Rows() && _cells.rows[y][x] == kSolid;
}

void TileMap::Draw(DrawList& list) {
    for (int y = 0; y < Rows(); ++y) {
        for (int x = 0; x < Columns(); ++x) {
            if (IsSolid(x, y)) list.AddQuad({Vec2(x, y) * cellSize, Vec2(x + 1, y + 1) * cellSize}, Tint());
        }
    }
}

void Read(const Node& node, TileMap::Cells& cells, const ReadContext& context) {
    cells = {};
    if (node.IsText()) {
        for (const std::string_view row : Split(TrimEnd(node.Text(), "\n"), '\n')) cells.rows.emplace_back(row);
    } else {
        Read(node, cells.rows, context);
    }

    for (std::size_t i = 0; i < cells.rows.size(); ++i) {
        if (cells.rows[i].find_first_not_of(kCellCharacters) != std::string::npos) {
            node.Fail("expected only \"#\", \".\" and spaces in row {}", i + 1);
        }
        cells.columns = std::max(cells.columns, static_cast<int>(cells.rows[i].size()));
    }
    for (std::string& row : cells.rows) row.resize(cells.columns, ' ');
    std::ranges::reverse(cells.rows);
}

}  // namespace engine
