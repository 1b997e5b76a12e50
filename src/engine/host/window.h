#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace engine {

/// A window with an OpenGL ES 3 context, which is current for as long as the window exists.
/// Making one throws when the machine has no display, or no such context, to give.
class Window {
public:
    /// A window that the player can resize. Without a size it is as large as fits the display.
    static Window OnDisplay(const std::string& title, const std::optional<Size>& size);

    /// A window that needs no display and is never seen, for tests and tools.
    static Window Offscreen(Size size);

    void SetIcon(const std::filesystem::path& svgFile);

    /// The size of the drawing surface.
    Size PixelSize() const;

    /// The size in the units that the mouse moves in. On a dense display they are larger than pixels.
    Size PointSize() const;

    /// 0 when the display does not tell.
    float Dpi() const;

    bool IsMinimized() const;

    /// Whether the display no longer has the window, as when something outside destroyed it.
    bool IsLost() const;

    /// Shows what has been drawn.
    void Present();

private:
    enum class Kind { OnDisplay, Offscreen };

    /// Keeps the video system running.
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    Window(Kind kind, const std::string& title, std::optional<Size> size);

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace engine
