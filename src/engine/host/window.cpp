#include "engine/host/window.h"

#include <SDL.h>

#include "engine/core/error.h"

namespace engine {

Window::Video::Video() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("cannot open the display: {}", SDL_GetError());
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window Window::Offscreen(Size size) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads this window's events, so a signal that became one would be lost.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return Window("", size, SDL_WINDOW_HIDDEN);
}

Window::Window(const std::string& title, Size size, unsigned flags)
    : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);

    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   flags | SDL_WINDOW_OPENGL));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) throw Error("cannot open a window with OpenGL ES 3: {}", SDL_GetError());
}

Size Window::PixelSize() const {
    Size size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

}  // namespace engine
