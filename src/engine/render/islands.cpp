#include "engine/render/islands.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kCellSide = 16;

/// With more of its cells in use than this, a picture is as quickly drawn whole.
constexpr float kMostShare = 0.3f;

/// For each row of cells, which of them filtering can draw any colour into. The picture may repeat.
std::vector<std::vector<bool>> UsedCells(const Bitmap& bitmap, Size cells) {
    std::vector used(cells.y, std::vector<bool>(cells.x));
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            if (bitmap.At(x, y)[3] == 0) continue;
            const Size before = Size(x > 0 ? x - 1 : bitmap.size.x - 1, y > 0 ? y - 1 : bitmap.size.y - 1) / kCellSide;
            const Size after = Size(x + 1 < bitmap.size.x ? x + 1 : 0, y + 1 < bitmap.size.y ? y + 1 : 0) / kCellSide;
            for (const int row : {before.y, y / kCellSide, after.y}) {
                for (const int column : {before.x, x / kCellSide, after.x}) used[row][column] = true;
            }
        }
    }
    return used;
}

}  // namespace

std::vector<Bounds> FindIslands(const Bitmap& bitmap) {
    const auto shown = std::ranges::count_if(bitmap.pixels, [](const Pixel& pixel) { return pixel[3] > 0; });
    if (shown > kMostShare * bitmap.pixels.size()) return {};

    const Size cells = (bitmap.size + kCellSide - 1) / kCellSide;
    const auto used = UsedCells(bitmap, cells);
    const auto cornerOf = [&](int x, int y) {
        return glm::min(Vec2(x, y) * float{kCellSide} / Vec2(bitmap.size), 1.0f);
    };

    std::vector<Bounds> islands;
    int usedCount = 0;
    for (int y = 0; y < cells.y; ++y) {
        for (int x = 0; x < cells.x; ++x) {
            if (!used[y][x]) continue;
            if (x == 0 || !used[y][x - 1]) islands.push_back({cornerOf(x, y), {}});
            islands.back().max = cornerOf(x + 1, y + 1);
            ++usedCount;
        }
    }
    if (usedCount > kMostShare * cells.x * cells.y) return {};
    return islands;
}

}  // namespace engine
