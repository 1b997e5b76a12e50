/*
 * Wraps the caller's pixels in an SDL surface, without copying them, and has SDL_image write it.
 */
#include "engine/host/png.h"

#include <memory>

#include <SDL_image.h>

#include "engine/core/error.h"

namespace engine {

// Rows must be packed without padding: `pixels` holds size.x * size.y * 4 bytes.
void SavePng(const std::filesystem::path& file, Size size, const void* pixels) {
    // The surface only reads the pixels.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(pixels), size.x, size.y, 32, size.x * 4,
                                           SDL_PIXELFORMAT_XBGR8888),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw Error("cannot write {}: {}", file.string(), SDL_GetError());
    }
}

}  // namespace engine
