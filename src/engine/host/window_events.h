#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"

union SDL_Event;

namespace engine {

class Window;

/// Passes what happens to a window on to the running engine: its shape to `Screen`, the mouse and fingers to `Input`,
/// and closing or losing it, or a signal to end, to `Application`.
class WindowEvents {
public:
    explicit WindowEvents(const Window& window);

    /// Handles all that has happened since the last call.
    void Pump();

private:
    struct Finger {
        std::int64_t device;
        std::int64_t id;

        bool operator==(const Finger&) const = default;
    };

    void HandleWindow(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void FitScreen();
    void ReleasePointers();

    /// From fractions of the window, counted from its top left.
    Vec2 ToScreen(Vec2 fraction) const;

    const Window& _window;
    Size _screenOrigin;  ///< Among the window's pixels, from the bottom left.
    Vec2 _mouse;
    bool _mouseDown = false;
    std::vector<std::optional<Finger>> _fingers;  ///< A finger's place here is its pointer id.
};

}  // namespace engine
