#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// Red, green, blue and alpha, with the first three already multiplied by the last.
using Pixel = std::array<std::uint8_t, 4>;

Pixel Premultiplied(Color color);

/// A picture in memory, top row first.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(Size extent, Pixel fill = {})
        : size(extent), pixels(static_cast<std::size_t>(extent.x * extent.y), fill) {}

    /// Draws SVG source at this size, which should have the picture's proportions. Throws when it cannot be read.
    /// A large picture is cut into bands of rows that are drawn at once on several threads: as many as the machine
    /// has to spare, unless a number is given.
    static Bitmap FromSvg(std::string_view source, Size size, int bands = 0);

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y * size.x + x)]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * size.x + x)]; }

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    bool operator==(const Bitmap&) const = default;

    Size size;
    std::vector<Pixel> pixels;
};

}  // namespace engine
