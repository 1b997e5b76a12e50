/*
 * Turns SVG text into premultiplied pixels, on several threads when the picture is tall enough,
 * and writes pixels out as PNG. For a banded drawing, the root tag of the SVG is parsed once, then
 * each band gets its own copy of the source whose view box shows just that band's rows. The
 * threads share the bitmap and the parsed tag without a lock, because each writes to rows of its
 * own and the tag is not changed. If the tag can't be rewritten, the whole picture is drawn in one
 * go on the calling thread.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <thread>

#include <SDL_image.h>

#include "engine/core/error.h"
#include "engine/core/strings.h"

namespace engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Adding 127 before the division rounds to the nearest value: a channel of 255 at alpha 100 gives
// (25500 + 127) / 255 = 100. No channel ends up above its alpha.
void Premultiply(Pixel& pixel) {
    const int alpha = pixel[3];
    if (alpha == 255) return;
    for (int channel = 0; channel < 3; ++channel) {
        pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
}

/// Draws the picture at the bitmap's width into its rows from the first one on, as far as both reach, premultiplied.
void DrawRows(std::string_view source, Bitmap& into, int firstRow) {
    // The stream reads straight from the source without copying it, and it is closed before the
    // check below so that a failed load doesn't leak it.
    SDL_RWops* stream = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
    // A height of 0 lets the height follow from the width, so the surface may have more or fewer
    // rows than expected.
    const Surface surface(IMG_LoadSizedSVG_RW(stream, into.size.x, 0), SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!surface) throw Error("cannot draw the picture: {}", IMG_GetError());

    const int rows = std::min(into.size.y - firstRow, surface->h);
    for (int y = 0; y < rows; ++y) {
        // Rows are copied one at a time because the surface's pitch may be longer than its visible
        // pixels.
        const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        Pixel* row = &into.At(0, firstRow + y);
        std::memcpy(row, from, sizeof(Pixel) * std::min(into.size.x, surface->w));
        std::for_each(row, row + into.size.x, Premultiply);
    }
}

/// The opening tag of an SVG document, which can be rewritten so that the picture shows only a band of its rows.
class RootElement {
public:
    /// None when the tag or its size can't be read, or when its view box has other proportions than its size.
    static std::optional<RootElement> Of(std::string_view source) {
        // The offsets found here refer to this very source, so `Band` must be given the same text.
        RootElement root;
        root._start = source.find("<svg");
        root._end = source.find('>', root._start);
        if (root._start == std::string_view::npos || root._end == std::string_view::npos) return std::nullopt;

        const std::string_view tag = source.substr(root._start, root._end - root._start);
        const std::optional<float> width = ParseFloat(ValueOf(tag, "width"));
        const std::optional<float> height = ParseFloat(ValueOf(tag, "height"));
        if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
        root._box = {0, 0, *width, *height};

        const std::string_view box = ValueOf(tag, "viewBox");
        if (!box.empty()) {
            std::string numbers(box);
            std::ranges::replace(numbers, ',', ' ');
            std::size_t count = 0;
            for (const std::string_view word : Split(numbers, ' ')) {
                if (word.empty()) continue;
                const std::optional<float> number = ParseFloat(word);
                // A fifth number is refused here, before it could be written past the end of the
                // box.
                if (!number || count == root._box.size()) return std::nullopt;
                root._box[count++] = *number;
            }
            if (count != root._box.size() || root._box[2] <= 0) return std::nullopt;
        }
        constexpr float kSameShape = 1e-3f;
        // Bands assume square pixels, so both shapes must agree within a thousandth. A box height
        // of zero or less fails here too, as the ratio is then not positive.
        if (std::abs(root._box[3] / root._box[2] / (*height / *width) - 1) > kSameShape) return std::nullopt;

        // What the new tag replaces is blanked out; the rest, such as the namespace, is kept.
        root._kept = tag;
        for (const std::string_view name : {"width", "height", "viewBox", "preserveAspectRatio"}) {
            const std::string_view value = ValueOf(root._kept, name);
            if (value.empty()) continue;
            // The value starts after the name, an equals sign and a quote, hence the 2. The 3
            // below adds the closing quote: for width="10" that blanks 5 + 2 + 3 = 10 characters.
            const std::size_t from = static_cast<std::size_t>(value.data() - root._kept.data()) - name.size() - 2;
            std::fill_n(root._kept.begin() + static_cast<std::ptrdiff_t>(from), name.size() + value.size() + 3, ' ');
        }
        return root;
    }

    /// The source of the picture drawn at this size, cut to the given rows.
    std::string Band(std::string_view source, Size size, int firstRow, int rows) const {
        // One scale serves both axes. With a view box of 0 0 24 24 drawn at 192x192, a row is
        // 0.125 units, so 96 rows from row 96 on get the view box 0 12 24 12.
        const float unitsPerRow = _box[2] / static_cast<float>(size.x);
        return fmt::format("{}{} width=\"{}\" height=\"{}\" viewBox=\"{} {} {} {}\"{}", source.substr(0, _start), _kept,
                           size.x, rows, _box[0], _box[1] + static_cast<float>(firstRow) * unitsPerRow, _box[2],
                           static_cast<float>(rows) * unitsPerRow, source.substr(_end));
    }

private:
    /// The value of an attribute in double quotes, empty when it is missing.
    static std::string_view ValueOf(std::string_view tag, std::string_view name) {
        for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
            // Asking for a space in front keeps "width" from matching inside "stroke-width".
            const bool whole = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1])) &&
                               tag.substr(at + name.size()).starts_with("=\"");
            if (!whole) continue;
            const std::size_t start = at + name.size() + 2;
            return tag.substr(start, tag.find('"', start) - start);
        }
        return {};
    }

    // Offsets of the tag's "<" and of its ">", which itself stays with the rest of the source.
    std::size_t _start = 0;
    std::size_t _end = 0;
    // Left, top, width and height in the picture's own units.
    std::array<float, 4> _box{};
    std::string _kept;
};

}  // namespace

Pixel Premultiplied(Color color) {
    const float alpha = Clamp01(color.a) * 255;
    // Scaling by alpha and rounding happen in one step: white at alpha 0.5 gives 127.5 + 0.5, so
    // 128 in all four channels.
    const auto scaled = [alpha](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * alpha + 0.5f); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(1)};
}

Bitmap Bitmap::FromSvg(std::string_view source, Size size, int bands) {
    // Every band reads the whole source again, which is only worth it for a band of some size.
    constexpr int kMostBands = 8;
    constexpr int kFewestRows = 96;
    if (bands <= 0) {
        // The thread count may be reported as 0 when it is unknown.
        const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        bands = std::min({threads, kMostBands, size.y / kFewestRows});
    }
    // A picture of 500 rows gets at most 5 bands; one below 96 rows comes out as 0 and is raised
    // to 1 here. The upper limit keeps bands from having no rows.
    bands = std::clamp(bands, 1, std::max(size.y, 1));
    const std::optional<RootElement> root = bands > 1 ? RootElement::Of(source) : std::nullopt;

    Bitmap bitmap(size);
    if (!root) {
        DrawRows(source, bitmap, 0);
    } else {
        // Rounding up can leave fewer bands than asked for: 10 rows in 7 bands means 2 rows each,
        // so 5 bands. The list of failures has one slot for each band really drawn.
        const int rows = (size.y + bands - 1) / bands;
        std::vector<std::exception_ptr> failures(static_cast<std::size_t>((size.y + rows - 1) / rows));
        const auto draw = [&](std::size_t band) {
            try {
                const int first = static_cast<int>(band) * rows;
                DrawRows(root->Band(source, size, first, std::min(rows, size.y - first)), bitmap, first);
            } catch (...) {
                // An exception that left a thread would end the program, so it is kept in the
                // band's own slot and thrown again later by the caller's thread.
                failures[band] = std::current_exception();
            }
        };
        {
            // The threads are joined at the end of this block, also when an exception leaves it.
            // Only then may the failures be read and the bitmap be returned.
            std::vector<std::jthread> threads;
            for (std::size_t band = 1; band < failures.size(); ++band) threads.emplace_back(draw, band);
            draw(0);
        }
        for (const std::exception_ptr& failure : failures) {
            if (failure) std::rethrow_exception(failure);
        }
    }
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    constexpr int kBytes = sizeof(Pixel);
    // The surface borrows the pixels rather than copying them, and saving only reads them, which
    // is why the const can be cast away.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), size.x, size.y,
                                                             kBytes * 8, size.x * kBytes, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw Error("cannot write {}: {}", file.string(), IMG_GetError());
    }
}

}  // namespace engine
