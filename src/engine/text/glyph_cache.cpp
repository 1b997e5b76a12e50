/*
 * Draws a glyph into the atlas on first use and returns the stored image from then on, until the
 * atlas changes generation and everything is drawn anew.
 */
#include "engine/text/glyph_cache.h"

#include <bit>

#include "engine/render/atlas.h"

namespace engine {
namespace {

GlyphImage MakeImage(Glyph glyph, float pixelsPerEm, Hinting hinting) {
    const GlyphBitmap bitmap = Fonts::Get().Rasterize(glyph, pixelsPerEm, hinting);
    const TextureRegion region = Atlas::Get().AddCoverage(bitmap.size, bitmap.coverage.data(), bitmap.size.x);

    // The quad takes in half the clear margin, so that edges stay soft when it lies between pixels.
    const Vec2 rim(Atlas::kMargin / 2.0f);
    // At least 1, since a blank glyph such as a space has an empty bitmap and the size is a
    // divisor below.
    const Vec2 size = glm::max(bitmap.size, 1);
    const Vec2 bottomLeft = Vec2(bitmap.corner) - Vec2(0, size.y);
    return {region.Part({-rim / size, 1.0f + rim / size}),
            {(bottomLeft - rim) / pixelsPerEm, (bottomLeft + size + rim) / pixelsPerEm}};
}

}  // namespace

const GlyphImage& GlyphCache::Image(Glyph glyph, float pixelsPerEm, Hinting hinting) {
    if (const int generation = Atlas::Get().Generation(); generation != _atlasGeneration) {
        // This ends every reference that Image returned before.
        _images.clear();
        _atlasGeneration = generation;
    }

    // Clamped before the key is made, so all sizes above the limit share one image.
    pixelsPerEm = std::clamp(pixelsPerEm, 1.0f, kMostPixelsPerEm);
    // Index 5, bold and hinted, gives 20 + 2 + 1 = 23. The size's bits fill the upper half of the
    // key.
    const std::uint32_t shape = glyph.index << 2 | glyph.bold << 1 | (hinting == Hinting::On);
    const std::uint64_t key = std::uint64_t{std::bit_cast<std::uint32_t>(pixelsPerEm)} << 32 | shape;
    auto found = _images.find(key);
    if (found == _images.end()) found = _images.emplace(key, MakeImage(glyph, pixelsPerEm, hinting)).first;
    return found->second;
}

}  // namespace engine
