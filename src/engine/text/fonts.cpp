#include "engine/text/fonts.h"

#include <array>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

namespace engine {
namespace {

/// Lets a `unique_ptr` free a C library's handle.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

/// Where a face is installed.
struct FontFile {
    std::string path;
    int faceIndex = 0;
};

/// Lists the fonts that fit instead of asking for the best match, which would be some other font when none does.
FontFile Locate(FcConfig* config, const std::string& family, const char* style) {
    const Owned<FcPattern, FcPatternDestroy> wanted(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_STYLE, FcTypeString, style, nullptr));
    const Owned<FcObjectSet, FcObjectSetDestroy> details(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(config, wanted.get(), details.get()));

    FcChar8* path = nullptr;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch) {
        throw Error("the font \"{} {}\" is not installed", family, style);
    }
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file.faceIndex);
    return file;
}

}  // namespace

/// Finds both weights at once, and opens each when it is first needed.
class Fonts::Faces {
public:
    explicit Faces(const std::string& family) {
        const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
        _files = {Locate(config.get(), family, "Regular"), Locate(config.get(), family, "Bold")};

        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw Error("cannot start FreeType");
        _library.reset(library);
    }

    FT_Face Get(bool bold) {
        const FontFile& file = _files[bold];
        if (!_open[bold] && FT_New_Face(_library.get(), file.path.c_str(), file.faceIndex, &_open[bold]) != 0) {
            throw Error("cannot read the font {}", file.path);
        }
        return _open[bold];
    }

private:
    std::array<FontFile, 2> _files;
    Owned<FT_LibraryRec_, FT_Done_FreeType> _library;
    std::array<FT_Face, 2> _open{};  ///< Closed along with the library.
};

Fonts::Fonts(const std::string& family) : _faces(std::make_unique<Faces>(family)) {}

Fonts::~Fonts() = default;

Glyph Fonts::Find(char32_t character, bool bold) {
    // The font's dash is the Latin one, short and low. A Chinese dash is a pair that joins into one centred stroke.
    if (character == U'—') character = U'─';
    return {static_cast<std::uint16_t>(FT_Get_Char_Index(_faces->Get(bold), character)), bold};
}

float Fonts::Advance(Glyph glyph) {
    const FT_Face face = _faces->Get(glyph.bold);
    FT_Fixed units = 0;
    FT_Get_Advance(face, glyph.index, FT_LOAD_NO_SCALE, &units);
    return static_cast<float>(units) / face->units_per_EM;
}

GlyphBitmap Fonts::Rasterize(Glyph glyph, float pixelsPerEm, Hinting hinting) {
    constexpr float kStepsPerPixel = 64;
    const FT_Face face = _faces->Get(glyph.bold);
    const FT_Int32 fitting = hinting == Hinting::On ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;

    if (FT_Set_Char_Size(face, 0, RoundToInt(pixelsPerEm * kStepsPerPixel), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | fitting) != 0) {
        throw Error("cannot draw glyph {} at {} pixels", glyph.index, pixelsPerEm);
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    return {Size(bitmap.width, bitmap.rows),
            Size(face->glyph->bitmap_left, face->glyph->bitmap_top),
            {bitmap.buffer, std::size_t{bitmap.width} * bitmap.rows}};
}

}  // namespace engine
