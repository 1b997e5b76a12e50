#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace engine {

/// The shape of one character in one weight.
struct Glyph {
    std::uint16_t index = 0;  ///< 0 is the box that stands for every character that the font lacks.
    bool bold = false;

    bool IsMissing() const { return index == 0; }
};

/// Whether horizontal strokes are moved onto pixel rows. That is crisp, but shows as a twitch when the size changes.
enum class Hinting { Off, On };

/// A glyph as pixels.
struct GlyphBitmap {
    Size size;
    Size corner;                             ///< Of the top left, from the pen on the baseline.
    std::span<const std::uint8_t> coverage;  ///< One byte a pixel, from the top row down.
};

/// The game's typeface, regular and bold, from among the fonts that are installed. Measures are in ems, unhinted, so
/// that text takes the same room in a window of any size.
class Fonts : public Service<Fonts> {
public:
    /// How much of the square that a Chinese character fills is above the baseline.
    static constexpr float kAscent = 0.88f;

    /// Throws unless this very family is installed in both weights.
    explicit Fonts(const std::string& family);
    ~Fonts();

    Glyph Find(char32_t character, bool bold);
    float Advance(Glyph glyph);

    /// The bitmap is good until the next call.
    GlyphBitmap Rasterize(Glyph glyph, float pixelsPerEm, Hinting hinting);

private:
    class Faces;

    std::unique_ptr<Faces> _faces;
};

}  // namespace engine
