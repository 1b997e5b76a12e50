#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/service.h"
#include "engine/render/texture.h"

namespace engine {

/// The one texture that sprites, glyphs and tiles share, so that they are drawn together. Add to it only while drawing.
///
/// When it runs full it is emptied and the frame is drawn anew, which brings back only what is still in use. Whoever
/// keeps regions therefore compares `Generation` before using them.
class Atlas : public Service<Atlas> {
public:
    static constexpr int kSide = 2048;

    /// Every picture has a margin of this many pixels, so that filtering never reaches its neighbours.
    static constexpr int kMargin = 1;

    Atlas() { Clear(); }

    /// Adds a white shape, such as a glyph: one byte of coverage for each pixel, top row first, rows `pitch` apart.
    /// Its margin is clear.
    TextureRegion AddCoverage(Size size, const std::uint8_t* coverage, int pitch);

    /// Adds a picture. Its margin repeats its edge.
    TextureRegion Add(const Bitmap& bitmap);

    /// Adds a picture that brings its own margin.
    TextureRegion AddWithMargin(Bitmap bitmap);

    /// Opaque white, for shapes of plain colour.
    const TextureRegion& Solid() const { return _solid; }

    /// White in the middle, fading evenly to nothing at its edges.
    const TextureRegion& Speck() const { return _speck; }

    /// Changes when the atlas is emptied: all regions given out before are void.
    int Generation() const { return _generation; }

    /// Whether something has found no room. It was given a clear region.
    bool HasOverflowed() const { return _overflowed; }
    void Clear();

private:
    /// A row of pictures of about one height.
    struct Shelf {
        int top;
        int height;
        int used = 0;
    };

    Shelf* FindShelf(Size size);

    Texture _texture{Size(kSide)};
    std::vector<Shelf> _shelves;
    TextureRegion _solid;
    TextureRegion _speck;
    TextureRegion _clear;
    int _generation = 0;
    bool _overflowed = false;
};

}  // namespace engine
