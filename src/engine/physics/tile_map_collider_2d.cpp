#include "engine/physics/tile_map_collider_2d.h"

#include "engine/physics/cell_region.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/tile_map.h"

namespace engine {

// Outside these, some of the shapes would be too thin to simulate.
constexpr float kLeastInset = 0.05f;
constexpr float kMostInset = 0.45f;

void TileMapCollider2D::Describe(Schema<TileMapCollider2D>& schema) {
    schema.Extends<Collider2D>().Needs<TileMap>().Field("inset", &TileMapCollider2D::SetInset);
}

void TileMapCollider2D::SetInset(float inset) {
    if (inset != 0 && (inset < kLeastInset || inset > kMostInset)) {
        throw Error("expected an inset of 0, or from {} to {}", kLeastInset, kMostInset);
    }
    _inset = inset;
    Invalidate();
}

void TileMapCollider2D::AddShapes() {
    const TileMap& map = *Get<TileMap>();
    const auto isSolid = [&map](Size cell) { return map.IsSolid(cell.x, cell.y); };
    const CellRegion region({map.Columns(), map.Rows()}, isSolid, _inset);

    // A trigger needs its inside; a wall needs only its border, and boxes would meet in seams.
    if (isTrigger) {
        for (const Bounds& box : region.Boxes()) AddConvex(CornersOf({box.min * map.cellSize, box.max * map.cellSize}));
        return;
    }
    for (std::vector<Vec2>& outline : region.Outlines()) {
        for (Vec2& corner : outline) corner *= map.cellSize;
        AddLoop(outline);
    }
}

}  // namespace engine
