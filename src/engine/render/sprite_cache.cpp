#include "engine/render/sprite_cache.h"

#include "engine/core/screen.h"
#include "engine/render/atlas.h"
#include "engine/render/islands.h"

namespace engine {

namespace {

constexpr float kSmallestSide = 16;
constexpr float kLargestAtlasSide = 400;
constexpr float kLargestSide = 4096;

/// On a screen of up to this width no raster has more pixels than this; a wider one allows more. Of anything larger
/// only a part shows, and mostly in a passing close-up, which is not worth the memory and the stutter.
constexpr float kUsualScreenWidth = 720;
constexpr float kLargestArea = 2'000'000;

/// A raster may be shown this much enlarged, which covers the overshoot of a tween, or this much reduced.
constexpr float kMostEnlarged = 1.15f;
constexpr float kMostReduced = 2;

/// Neighbouring pixels of a glow or a fade differ by no more than this.
constexpr int kSmoothStep = 14;

/// Unused textures are kept for this many drawn frames, as long as they hold no more pixels than this together.
constexpr int kIdleFrames = 600;
constexpr int kIdlePixels = 1024 * 1024;

float LongSide(const Sprite& sprite) {
    return std::max(sprite.size.x, sprite.size.y);
}

/// Doubling steps in the atlas, and finer ones above it, where each pixel too many costs memory.
float StepFor(const Sprite& sprite, float scale) {
    const float octaves = std::log2(std::max(scale / kMostEnlarged, kSmallestSide / LongSide(sprite)));
    const float coarse = std::exp2(std::ceil(octaves));
    if (coarse * LongSide(sprite) <= kLargestAtlasSide) return coarse;

    const float widening = std::max(static_cast<float>(Screen::Get().size.x) / kUsualScreenWidth, 1.0f);
    const float largest =
        std::min(widening * std::sqrt(kLargestArea / (sprite.size.x * sprite.size.y)), kLargestSide / LongSide(sprite));
    return std::exp2(std::min(std::ceil(octaves * 2), std::floor(std::log2(largest) * 2)) / 2);
}

bool IsOpaque(const Bitmap& bitmap) {
    return std::ranges::all_of(bitmap.pixels, [](const Pixel& pixel) { return pixel[3] == 255; });
}

bool IsSmooth(const Bitmap& bitmap) {
    const auto close = [](const Pixel& a, const Pixel& b) {
        return std::ranges::equal(a, b, [](int first, int second) { return std::abs(first - second) <= kSmoothStep; });
    };
    for (int y = 1; y < bitmap.size.y; ++y) {
        for (int x = 1; x < bitmap.size.x; ++x) {
            const Pixel& pixel = bitmap.At(x, y);
            if (!close(pixel, bitmap.At(x - 1, y)) || !close(pixel, bitmap.At(x, y - 1))) return false;
        }
    }
    return true;
}

}  // namespace

TextureRegion SpriteCache::RegionOf(const Sprite& sprite, float scale, Texture::Edges edges) {
    // A glow may fill the screen and still needs no more pixels than its art has.
    if (scale > 1 && LongSide(sprite) <= kLargestAtlasSide && edges == Texture::Edges::Clamp) {
        const Raster& natural = FindOrMake(sprite, 1, edges);
        if (natural.smooth) return natural.region;
    }
    return FindOrMake(sprite, scale, edges).region;
}

SpriteCache::Raster& SpriteCache::FindOrMake(const Sprite& sprite, float scale, Texture::Edges edges) {
    std::vector<Raster>& rasters = _rasters[&sprite];
    std::erase_if(rasters, [](const Raster& raster) {
        return !raster.ownTexture && raster.atlasGeneration != Atlas::Get().Generation();
    });

    const float step = StepFor(sprite, scale);
    Raster* best = nullptr;
    for (Raster& raster : rasters) {
        const bool serves = raster.scale >= step && raster.scale <= std::max(step, scale * kMostReduced);
        if (serves && raster.edges == edges && (!best || raster.scale < best->scale)) best = &raster;
    }
    if (!best) best = &rasters.emplace_back(Rasterise(sprite, step, edges));
    best->lastUse = _frame;
    return *best;
}

SpriteCache::Raster SpriteCache::Rasterise(const Sprite& sprite, float scale, Texture::Edges edges) {
    ++_rasterCount;
    // A last row that the picture only partly fills is left out: it would show as a seam.
    const int width = std::max(1, RoundToInt(sprite.size.x * scale));
    const int height = std::max(1, FloorToInt(static_cast<float>(width) * sprite.size.y / sprite.size.x + 0.01f));
    Bitmap bitmap = Bitmap::FromSvg(sprite.source, {width, height});

    Raster raster{.scale = scale, .edges = edges, .atlasGeneration = Atlas::Get().Generation()};
    const bool opaque = IsOpaque(bitmap);
    if (edges == Texture::Edges::Clamp && scale * LongSide(sprite) <= kLargestAtlasSide) {
        raster.smooth = IsSmooth(bitmap);
        raster.region = Atlas::Get().Add(bitmap);
    } else {
        raster.ownTexture = std::make_unique<Texture>(bitmap.size, edges);
        // An opaque picture is one island, which is as good as none.
        if (!opaque) raster.ownTexture->islands = FindIslands(bitmap);
        raster.ownTexture->Write({0, 0}, std::move(bitmap));
        raster.region = {raster.ownTexture.get()};
    }
    raster.region.opaque = opaque;
    return raster;
}

void SpriteCache::ReleaseUnused() {
    int idlePixels = 0;
    for (auto& [sprite, rasters] : _rasters) {
        std::erase_if(rasters, [&](const Raster& raster) {
            if (!raster.ownTexture || raster.lastUse == _frame) return false;
            const int pixels = raster.ownTexture->size.x * raster.ownTexture->size.y;
            if (_frame - raster.lastUse > kIdleFrames || idlePixels + pixels > kIdlePixels) return true;
            idlePixels += pixels;
            return false;
        });
    }
    ++_frame;
}

}  // namespace engine
