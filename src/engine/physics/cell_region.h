#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The filled cells of a grid as one area, in as few shapes as it readily takes. Cell (0, 0) spans (0, 0) to (1, 1).
class CellRegion {
public:
    /// The area's border is drawn in by `inset`, which is less than half a cell.
    CellRegion(Size cells, const std::function<bool(Size cell)>& isFilled, float inset);

    /// Rectangles that cover the area without overlapping.
    std::vector<Bounds> Boxes() const;

    /// The corners of each border, with the area on the left.
    std::vector<std::vector<Vec2>> Outlines() const;

private:
    // An inset cuts each cell into three by three patches: corners, sides and middle. Without one, a cell is a patch.
    std::size_t IndexOf(Size patch) const { return static_cast<std::size_t>(patch.y * _patches.x + patch.x); }
    bool Has(Size patch) const;
    Vec2 CornerOf(Size patch) const;
    std::vector<Vec2> Trace(Size start, std::vector<bool>& traced) const;

    float _inset;
    int _cuts;
    Size _patches;
    std::vector<bool> _filled;
};

}  // namespace engine
