/*
 * Reduces a grid of cells to a bitmap of patches, from which both rectangles and border loops are
 * read. The constructor asks about the cells and fills the bitmap once; after that nothing changes
 * it, and `Boxes` and `Outlines` work on their own copies or marks. Both count in patches, and
 * `CornerOf` turns those counts into coordinates at the end.
 */
#include "engine/physics/cell_region.h"

#include <array>

namespace engine {

CellRegion::CellRegion(Size cells, const std::function<bool(Size cell)>& isFilled, float inset)
    : _inset(inset), _cuts(inset > 0 ? 3 : 1), _patches(cells * _cuts) {
    const auto has = [&](int x, int y) { return x >= 0 && y >= 0 && x < cells.x && y < cells.y && isFilled({x, y}); };
    for (int y = 0; y < _patches.y; ++y) {
        for (int x = 0; x < _patches.x; ++x) {
            // A patch stays if every cell that it borders on is filled.
            const Size cell = Size(x, y) / _cuts;
            // With three cuts, the remainders 0, 1 and 2 lead to the cell before, the same cell
            // and the cell after. Patch 5 is the last strip of cell 1, so it also needs cell 2.
            // With one cut, `next` is `cell` itself.
            const Size next = cell + Size(x, y) % _cuts - _cuts / 2;
            _filled.push_back(has(cell.x, cell.y) && has(next.x, cell.y) && has(cell.x, next.y) && has(next.x, next.y));
        }
    }
}

std::vector<Bounds> CellRegion::Boxes() const {
    std::vector<Bounds> boxes;
    std::vector<bool> open = _filled;
    const auto isRowOpen = [&](Size from, int toX) {
        while (from.x < toX && open[IndexOf(from)]) ++from.x;
        return from.x == toX;
    };

    for (Size start; start.y < _patches.y; ++start.y) {
        for (start.x = 0; start.x < _patches.x; ++start.x) {
            if (!open[IndexOf(start)]) continue;

            Size end = start;
            while (end.x < _patches.x && open[IndexOf(end)]) ++end.x;
            // `end` is exclusive. The first row passes again, having just been measured, so each
            // box is at least one patch high and its patches are closed to later boxes.
            for (; end.y < _patches.y && isRowOpen({start.x, end.y}, end.x); ++end.y) {
                for (int x = start.x; x < end.x; ++x) open[IndexOf({x, end.y})] = false;
            }
            boxes.push_back({CornerOf(start), CornerOf(end)});
        }
    }
    return boxes;
}

std::vector<std::vector<Vec2>> CellRegion::Outlines() const {
    std::vector<std::vector<Vec2>> outlines;
    std::vector<bool> traced(_filled.size());
    for (Size patch; patch.y < _patches.y; ++patch.y) {
        for (patch.x = 0; patch.x < _patches.x; ++patch.x) {
            // Every closed border, that of a hole included, has a side that runs east below a
            // filled patch, so starting from undersides finds them all.
            const bool isUnderside = Has(patch) && !Has(patch - Size(0, 1));
            if (isUnderside && !traced[IndexOf(patch)]) outlines.push_back(Trace(patch, traced));
        }
    }
    return outlines;
}

/// Walks the border that runs along the underside of `start`, and marks all undersides on the way.
std::vector<Vec2> CellRegion::Trace(Size start, std::vector<bool>& traced) const {
    const Size east(1, 0);
    std::vector<Vec2> corners;
    Size patch = start;
    Size heading = east;
    do {
        if (heading == east) traced[IndexOf(patch)] = true;
        const Size right(heading.y, -heading.x);
        // Heading east gives (1, 0), the patch's lower right corner; heading north gives (1, 1),
        // its upper right.
        const Vec2 endOfSide = CornerOf(patch + (heading + right + 1) / 2);

        // Nothing ahead: turn left on the same patch. A filled patch ahead on the right means a
        // right turn onto it, and otherwise the side runs straight on without a corner.
        if (!Has(patch + heading)) {
            corners.push_back(endOfSide);
            heading = -right;
        } else if (Has(patch + heading + right)) {
            corners.push_back(endOfSide);
            patch += heading + right;
            heading = right;
        } else {
            patch += heading;
        }
    } while (patch != start || heading != east);
    // Patch and heading must both match, as a narrow area is passed once on each side. A lone
    // patch yields four corners.
    return corners;
}

bool CellRegion::Has(Size patch) const {
    // The range is checked before the index is formed, since `Trace` also asks about patches
    // beyond the edge.
    return patch.x >= 0 && patch.y >= 0 && patch.x < _patches.x && patch.y < _patches.y && _filled[IndexOf(patch)];
}

Vec2 CellRegion::CornerOf(Size patch) const {
    // With an inset of 0.1, patch 5 begins at 1 + 0.9 = 1.9 and patch 6 at 2.
    const std::array cutAt{0.0f, _inset, 1 - _inset};
    return Vec2(patch / _cuts) + Vec2(cutAt[patch.x % _cuts], cutAt[patch.y % _cuts]);
}

}  // namespace engine
