#include "engine/render/tile_art.h"

#include "engine/render/atlas.h"

namespace engine {

namespace {

using Cell = TileArt::Cell;
using Cells = std::array<Cell, 4>;

// Lengths are in cells, from the middle of the tile. A distance to an outline is negative inside.

constexpr int kFewestPixels = 16;
constexpr int kMostPixels = 128;
constexpr float kMostEnlarged = 1.2f;
constexpr float kFar = 10;

// A puff and the reach of its shading must together stay under 1, or tiles would need cells beyond their four.
constexpr float kSmallPuff = 0.66f;
constexpr float kLargePuff = 0.83f;
const Vec2 kTowardLight(-0.45f, 0.89f);
constexpr float kRimWidth = 0.07f;
constexpr float kShadingReach = 0.16f;
constexpr int kShadingSteps = 6;
constexpr float kRimGlow = 0.3f;
constexpr float kUnderShade = 0.26f;

constexpr float kOuterRounding = 0.3f;
constexpr float kInnerRounding = 0.14f;
constexpr float kEdgeWidth = 0.055f;
constexpr float kEdgeGlow = 0.22f;
constexpr float kEdgeGlowWidth = 0.42f;
constexpr float kStrutWidth = 0.035f;
constexpr float kStrutGlow = 0.2f;

Vec2 CenterOf(int cell) {
    return Vec2(cell & 1, cell >> 1) - 0.5f;
}

/// A round puff on each cell, and a band between neighbours that closes the gaps.
float CloudDistance(const Cells& cells, Vec2 point) {
    if (std::ranges::count(cells, Cell::Empty) == 0) return -kFar;

    float distance = kFar;
    for (int cell = 0; cell < 4; ++cell) {
        if (cells[cell] == Cell::Empty) continue;
        const Vec2 offset = point - CenterOf(cell);
        distance = std::min(distance, glm::length(offset) - (cells[cell] == Cell::Large ? kLargePuff : kSmallPuff));
        if (cells[cell ^ 1] != Cell::Empty) distance = std::min(distance, std::abs(offset.y) - 0.5f);
        if (cells[cell ^ 2] != Cell::Empty) distance = std::min(distance, std::abs(offset.x) - 0.5f);
    }
    return distance;
}

/// To the quarter of the plane in which a cell lies, with its corner rounded.
float QuarterDistance(int cell, Vec2 point, float rounding) {
    const Vec2 beyond = rounding - point * CenterOf(cell) * 2.0f;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - rounding;
}

float WallDistance(const Cells& cells, Vec2 point) {
    const auto empty = std::ranges::count(cells, Cell::Empty);
    if (empty == 0) return -kFar;

    float distance = kFar;
    for (int cell = 0; cell < 4; ++cell) {
        if (cells[cell] == Cell::Empty) {
            if (empty == 1) return -QuarterDistance(cell, point, kInnerRounding);
            continue;
        }
        const Vec2 outward = -point * CenterOf(cell) * 2.0f;
        distance = std::min(distance, QuarterDistance(cell, point, kOuterRounding));
        if (cells[cell ^ 1] != Cell::Empty) distance = std::min(distance, outward.y);
        if (cells[cell ^ 2] != Cell::Empty) distance = std::min(distance, outward.x);
    }
    return distance;
}

/// The colours of one tile, point by point.
class Brush {
public:
    explicit Brush(const TileArt::Tile& tile) : _tile(tile), _fill(ColorOf(tile.fill)), _rim(ColorOf(tile.rim)) {}

    Color At(Vec2 point) const { return _tile.style == TileStyle::Cloud ? CloudAt(point) : WallAt(point); }

private:
    static Color ColorOf(Pixel bytes) {
        return Color{1.0f * bytes[0], 1.0f * bytes[1], 1.0f * bytes[2], 255} * (1 / 255.0f);
    }

    /// How much of the pixel lies inside an outline.
    float Inside(float distance) const { return Clamp01(0.5f - distance * static_cast<float>(_tile.pixels)); }

    Color CloudAt(Vec2 point) const {
        const auto open = [&](float towardLight) {
            return 1 - Inside(CloudDistance(_tile.cells, point + kTowardLight * towardLight));
        };
        float lit = 0;
        float shaded = 0;
        for (int step = 1; step <= kShadingSteps; ++step) {
            const float reach = kShadingReach * static_cast<float>(step) / kShadingSteps;
            lit += open(reach) / kShadingSteps;
            shaded += open(-reach) / kShadingSteps;
        }
        const Color body = Lerp(_fill * (1 - kUnderShade * shaded), _rim, kRimGlow * lit);
        return Lerp(body, _rim, open(kRimWidth)).WithAlpha(1 - open(0));
    }

    Color WallAt(Vec2 point) const {
        const float distance = WallDistance(_tile.cells, point);
        const float glow = Clamp01(1 + distance / kEdgeGlowWidth);
        const float strut = Inside(std::abs(std::abs(point.x) - std::abs(point.y)) - kStrutWidth);
        const Color body = Lerp(_fill, _rim, std::max(kEdgeGlow * glow * glow, kStrutGlow * strut));
        return Lerp(_rim, body, Inside(distance + kEdgeWidth)).WithAlpha(Inside(distance));
    }

    const TileArt::Tile& _tile;
    Color _fill;
    Color _rim;
};

/// The margin is painted too, so that filtering carries on into the next tile without a seam.
Bitmap Paint(const TileArt::Tile& tile) {
    const Brush brush(tile);
    Bitmap bitmap(Size(tile.pixels + 2 * Atlas::kMargin));
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            const Vec2 point = (Vec2(x, y) + 0.5f - Vec2(bitmap.size) * 0.5f) / static_cast<float>(tile.pixels);
            bitmap.At(x, y) = Premultiplied(brush.At({point.x, -point.y}));
        }
    }
    return bitmap;
}

}  // namespace

int TileArt::PixelsFor(float shown) {
    int pixels = kFewestPixels;
    while (pixels < kMostPixels && static_cast<float>(pixels) * kMostEnlarged < shown) pixels *= 2;
    return pixels;
}

const TextureRegion& TileArt::RegionOf(const Tile& tile) {
    Atlas& atlas = Atlas::Get();
    if (std::exchange(_atlasGeneration, atlas.Generation()) != atlas.Generation()) _regions.clear();

    const auto [entry, isNew] = _regions.try_emplace(tile);
    if (isNew) entry->second = atlas.AddWithMargin(Paint(tile));
    return entry->second;
}

}  // namespace engine
