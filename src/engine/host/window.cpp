#include "engine/host/window.h"

#include <string_view>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/host/screen_shape.h"

// Last, because its macros would clash with names of ours.
#include <X11/Xlib.h>

#ifdef __SANITIZE_ADDRESS__
// The leak checker can tell the GL driver's leaks from ours only while the driver is still loaded.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace engine {
namespace {

constexpr Size kSmallestWindow{180, 320};
constexpr int kIconPixels = 128;

/// Set once the display has refused a request for the window, as it does after something outside destroyed it.
bool windowLost = false;

/// Without this, Xlib ends the process on the spot, and the game could not save on its way out.
int NoteLostWindow(Display* /*display*/, XErrorEvent* error) {
    if (!std::exchange(windowLost, true)) LogWarning("the display has lost the window (X error {})", error->error_code);
    return 0;
}

void DestroyUnlessLost(SDL_Window* window) {
    if (!windowLost) SDL_DestroyWindow(window);
}

/// With no display, SDL falls back on a driver whose windows nobody can see or close.
bool FellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

Size SizeForDisplay() {
    SDL_Rect usable;
    return SDL_GetDisplayUsableBounds(0, &usable) == 0 ? FirstWindowSize({usable.w, usable.h}) : kDesignSize;
}

void AskForGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Cameras draw into textures, which bring their own depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

Window::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads this window's events, so a signal that became one would be lost.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("cannot open the display: {}", SDL_GetError());
    // The game takes no typing, and an input method would put its candidates over the window.
    SDL_StopTextInput();
}

// Once the window is lost, SDL would give the display back its own error handler before it lets go of the window,
// and Xlib would then end the process over that window. The process is on its way out, so both are left to it.
Window::Video::~Video() {
    if (!windowLost) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window Window::OnDisplay(const std::string& title, const std::optional<Size>& size) {
    return Window(Kind::OnDisplay, title, size);
}

Window Window::Offscreen(Size size) {
    return Window(Kind::Offscreen, "", size);
}

Window::Window(Kind kind, const std::string& title, std::optional<Size> size)
    : _video(kind), _window(nullptr, DestroyUnlessLost), _context(nullptr, SDL_GL_DeleteContext) {
    if (FellBackOnNoDisplay()) throw Error("cannot open a window: there is no display");

    AskForGles3();
    if (!size) size = SizeForDisplay();
    const Uint32 flags = kind == Kind::OnDisplay ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size->x, size->y,
                                   flags | SDL_WINDOW_OPENGL));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) throw Error("cannot open a window with OpenGL ES 3: {}", SDL_GetError());

    if (kind == Kind::OnDisplay) {
        const Size smallest = glm::min(kSmallestWindow, *size);
        SDL_SetWindowMinimumSize(_window.get(), smallest.x, smallest.y);
        // Against tearing only, and it may fail: the frame rate is held by sleeping.
        SDL_GL_SetSwapInterval(1);
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
            windowLost = false;
            XSetErrorHandler(NoteLostWindow);
        }
    }
}

bool Window::IsLost() const {
    return windowLost;
}

void Window::SetIcon(const std::filesystem::path& svgFile) {
    SDL_RWops* file = SDL_RWFromFile(svgFile.c_str(), "rb");
    SDL_Surface* icon = file ? IMG_LoadSizedSVG_RW(file, kIconPixels, kIconPixels) : nullptr;
    if (icon) {
        SDL_SetWindowIcon(_window.get(), icon);
        SDL_FreeSurface(icon);
    } else {
        LogWarning("cannot read the icon {}: {}", svgFile.string(), SDL_GetError());
    }
    if (file) SDL_RWclose(file);
}

Size Window::PixelSize() const {
    Size size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

Size Window::PointSize() const {
    Size size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

float Window::Dpi() const {
    float dpi = 0;
    return SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), &dpi, nullptr, nullptr) == 0 ? dpi : 0;
}

bool Window::IsMinimized() const {
    return SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

}  // namespace engine
