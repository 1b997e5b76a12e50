/*
 * Draws a grid of cells as tiles that each lie over a corner where four cells meet. Read turns
 * text into rows of equal length, bottom row first, which IsSolid relies on. Draw settles the
 * colours and the tile resolution, DrawBlock narrows the tiles down to those in view, and DrawRow
 * completes the look with each tile's four cells and queues quads with regions from TileArt.
 */
#include "engine/render/tile_map.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"

namespace engine {

namespace {

using Cell = TileArt::Cell;

constexpr Color kCloudFill{0.42f, 0.247f, 0.494f};
constexpr Color kCloudRim{0.898f, 0.541f, 0.651f};
constexpr Color kWallFill{0.15f, 0.19f, 0.38f};
constexpr Color kWallRim{0.56f, 0.58f, 0.85f};

constexpr std::array kOutside{Cell::Empty, Cell::Empty, Cell::Empty, Cell::Empty};
constexpr std::array kInside{Cell::Small, Cell::Small, Cell::Small, Cell::Small};
constexpr int kBlockSide = 8;

constexpr char kSolid = '#';
constexpr std::string_view kCellCharacters = "#. ";

}  // namespace

void TileMap::Describe(Schema<TileMap>& schema) {
    schema.Extends<MaterialRenderer>()
        .Required("rows", &TileMap::_cells)
        .Field("style", &TileMap::style)
        .Field("cellSize", &TileMap::cellSize)
        .Field("fill", &TileMap::fill)
        .Field("rim", &TileMap::rim);
}

bool TileMap::IsSolid(int x, int y) const {
    return x >= 0 && y >= 0 && x < Columns() && y < Rows() && _cells.rows[y][x] == kSolid;
}

void TileMap::Draw(DrawList& list) {
    const bool cloud = style == TileStyle::Cloud;
    const TileArt::Tile look{style, fill.value_or(cloud ? kCloudFill : kWallFill).ToBytes(),
                             rim.value_or(cloud ? kCloudRim : kWallRim).ToBytes(),
                             TileArt::PixelsFor(list.PixelsPerUnit() * cellSize)};
    // Both ends count: a map 3 cells wide has tile columns 0 to 3, since its right edge has
    // corners too.
    DrawBlock(list, look, {0, 0}, {Columns(), Rows()});
}

void TileMap::DrawBlock(DrawList& list, TileArt::Tile look, Size first, Size last) const {
    if (!list.Sees(RectOf(first, last))) return;

    // Halving until the blocks are small finds the part in view without looking at the rest.
    const Size extent = last - first;
    const int axis = extent.x > extent.y ? 0 : 1;
    if (extent[axis] < kBlockSide) {
        for (int y = first.y; y <= last.y; ++y) DrawRow(list, look, {first.x, y}, last.x);
        return;
    }
    Size lowLast = last;
    Size highFirst = first;
    // Tiles 0 to 20 split into 0 to 10 and 11 to 20, so no tile is drawn twice or lost.
    lowLast[axis] = first[axis] + extent[axis] / 2;
    highFirst[axis] = lowLast[axis] + 1;
    DrawBlock(list, look, first, lowLast);
    DrawBlock(list, look, highFirst, last);
}

void TileMap::DrawRow(DrawList& list, TileArt::Tile look, Size first, int lastX) const {
    for (Size tile = first; tile.x <= lastX; ++tile.x) {
        look.cells = CellsAround(tile);
        if (look.cells == kOutside) continue;

        // Inside a cloud all is of one colour, and one quad serves for a whole run.
        const bool plain = style == TileStyle::Cloud && look.cells == kInside;
        // The run moves the loop's own counter on, so the tiles it covers are not drawn again.
        const Size start = tile;
        while (plain && tile.x < lastX && CellsAround(tile + Size(1, 0)) == kInside) ++tile.x;
        list.AddQuad(RectOf(start, tile), TileArt::Get().RegionOf(look), Tint());
    }
}

Bounds TileMap::RectOf(Size firstTile, Size lastTile) const {
    return {(Vec2(firstTile) - 0.5f) * cellSize, (Vec2(lastTile) + 0.5f) * cellSize};
}

std::array<Cell, 4> TileMap::CellsAround(Size tile) const {
    // The order must be that of TileArt's cells: bottom left, bottom right, top left, top right.
    const std::array cells{CellAt(tile - 1), CellAt(tile - Size(0, 1)), CellAt(tile - Size(1, 0)), CellAt(tile)};
    // Puff sizes make no difference where all four cells are filled. Folding them into one value
    // lets such tiles share a region and join into runs.
    return std::ranges::count(cells, Cell::Empty) == 0 ? kInside : cells;
}

Cell TileMap::CellAt(Size place) const {
    if (!IsSolid(place.x, place.y)) return Cell::Empty;
    if (style == TileStyle::Wall) return Cell::Small;
    // The seed is the cell's index, so the four tiles that share a cell agree on its size and
    // their outlines meet.
    return RandomStream(place.y * Columns() + place.x).Index(2) == 0 ? Cell::Small : Cell::Large;
}

void Read(const Node& node, TileMap::Cells& cells, const ReadContext& context) {
    cells = {};
    if (node.IsText()) {
        for (const std::string_view row : Split(TrimEnd(node.Text(), "\n"), '\n')) cells.rows.emplace_back(row);
    } else {
        Read(node, cells.rows, context);
    }

    // This comes before the reversal, so that the row number in the message counts from the top,
    // as in the text.
    for (std::size_t i = 0; i < cells.rows.size(); ++i) {
        if (cells.rows[i].find_first_not_of(kCellCharacters) != std::string::npos) {
            node.Fail("expected only \"#\", \".\" and spaces in row {}", i + 1);
        }
        cells.columns = std::max(cells.columns, static_cast<int>(cells.rows[i].size()));
    }
    // IsSolid checks x only against the widest row, so shorter ones are filled up with empty
    // cells.
    for (std::string& row : cells.rows) row.resize(cells.columns, ' ');
    std::ranges::reverse(cells.rows);
}

}  // namespace engine
