#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace engine {

/// A window with an OpenGL ES 3 context, which is current for as long as the window exists.
/// Making one throws when the machine has no display, or no such context, to give.
class Window {
public:
    /// A window that needs no display and is never seen, for tests and tools.
    static Window Offscreen(Size size);

    /// The size of the drawing surface, in pixels.
    Size PixelSize() const;

private:
    /// Keeps the video system running.
    struct Video {
        Video();
        ~Video();
    };

    Window(const std::string& title, Size size, unsigned flags);

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace engine
