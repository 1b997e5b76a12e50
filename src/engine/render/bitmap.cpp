#include "engine/render/bitmap.h"

#include <algorithm>
#include <cstring>

#include <SDL_image.h>

#include "engine/core/error.h"

namespace engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

void Premultiply(Pixel& pixel) {
    const int alpha = pixel[3];
    if (alpha == 255) return;
    for (int channel = 0; channel < 3; ++channel) {
        pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
}

}  // namespace

Pixel Premultiplied(Color color) {
    const float alpha = Clamp01(color.a) * 255;
    const auto scaled = [alpha](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * alpha + 0.5f); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(1)};
}

Bitmap Bitmap::FromSvg(std::string_view source, Size size) {
    SDL_RWops* stream = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
    const Surface surface(IMG_LoadSizedSVG_RW(stream, size.x, 0), SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!surface) throw Error("cannot draw the picture: {}", IMG_GetError());

    Bitmap bitmap(size);
    for (int y = 0; y < std::min(size.y, surface->h); ++y) {
        const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        std::memcpy(&bitmap.At(0, y), from, sizeof(Pixel) * std::min(size.x, surface->w));
    }
    std::ranges::for_each(bitmap.pixels, Premultiply);
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    constexpr int kBytes = sizeof(Pixel);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), size.x, size.y,
                                                             kBytes * 8, size.x * kBytes, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw Error("cannot write {}: {}", file.string(), IMG_GetError());
    }
}

}  // namespace engine
