#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/service.h"
#include "engine/render/texture.h"
#include "engine/text/fonts.h"

namespace engine {

/// A glyph in the atlas.
struct GlyphImage {
    TextureRegion region;
    Bounds bounds;  ///< In ems, from the pen on the baseline.
};

/// Puts each glyph into the atlas once for each size at which it is drawn.
class GlyphCache : public Service<GlyphCache> {
public:
    /// Larger glyphs are enlarged from this size, so that no text can fill the atlas by itself.
    static constexpr float kMostPixelsPerEm = 192;

    /// Only while drawing.
    const GlyphImage& Image(Glyph glyph, float pixelsPerEm, Hinting hinting);

private:
    std::unordered_map<std::uint64_t, GlyphImage> _images;
    int _atlasGeneration = 0;
};

}  // namespace engine
