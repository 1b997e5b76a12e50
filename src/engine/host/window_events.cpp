/*
 * Drains SDL's event queue and turns what it finds into calls on `Input`, `Screen`, `Graphics` and
 * `Application`. Positions become screen pixels through an origin that `FitScreen` recomputes when
 * the window's size or display changes. The held mouse button and the fingers that are down are
 * remembered, so that presses pair with releases and a loss of focus can cancel them.
 */
#include "engine/host/window_events.h"

#include <algorithm>
#include <utility>

#include <SDL.h>

#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/host/screen_shape.h"
#include "engine/host/window.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

/// Where a mouse that has left the window hovers.
constexpr Vec2 kOffScreen{-1, -1};

}  // namespace

WindowEvents::WindowEvents(const Window& window) : _window(window) {
    // Otherwise a finger arrives as the mouse too, and on some systems the mouse as a finger.
    SDL_SetHintWithPriority(SDL_HINT_TOUCH_MOUSE_EVENTS, "0", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_MOUSE_TOUCH_EVENTS, "0", SDL_HINT_OVERRIDE);
    // Sets the shape before the first frame, without waiting for a resize event. `Screen` and
    // `Graphics` must already exist.
    FitScreen();
}

void WindowEvents::Pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: Application::Get().Quit(); break;
            case SDL_WINDOWEVENT: HandleWindow(event); break;
            case SDL_MOUSEMOTION:
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEWHEEL: HandleMouse(event); break;
            case SDL_FINGERMOTION:
            case SDL_FINGERDOWN:
            case SDL_FINGERUP: HandleFinger(event); break;
        }
    }
    // Asked on every pump, since the loss is noted by an X error handler and not by an event.
    if (_window.IsLost()) Application::Get().Quit();
}

void WindowEvents::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: FitScreen(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: ReleasePointers(); break;
        case SDL_WINDOWEVENT_LEAVE:
            // While the button is held the pointer stays where it was, so a drag is not thrown to
            // the corner.
            if (!_mouseDown) Input::Get().PointerMove(kMousePointer, kOffScreen);
            break;
    }
}

void WindowEvents::HandleMouse(const SDL_Event& event) {
    Input& input = Input::Get();
    // Mouse events count in points, so dividing by the size in points gives the fraction that
    // `ToScreen` scales to pixels.
    const auto moveTo = [this](int x, int y) { _mouse = ToScreen(Vec2(x, y) / Vec2(_window.PointSize())); };

    if (event.type == SDL_MOUSEWHEEL) {
        input.Wheel(_mouse, {event.wheel.preciseX, event.wheel.preciseY});
    } else if (event.type == SDL_MOUSEMOTION) {
        moveTo(event.motion.x, event.motion.y);
        input.PointerMove(kMousePointer, _mouse);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        moveTo(event.button.x, event.button.y);
        // Only a change of state is passed on. After `ReleasePointers`, the late release of a
        // cancelled press sends nothing.
        const bool wasDown = std::exchange(_mouseDown, event.type == SDL_MOUSEBUTTONDOWN);
        if (_mouseDown && !wasDown) input.PointerDown(kMousePointer, _mouse);
        if (wasDown && !_mouseDown) input.PointerUp(kMousePointer, _mouse);
    }
}

void WindowEvents::HandleFinger(const SDL_Event& event) {
    // A touchpad reports fingers too, but not on any window.
    if (event.tfinger.windowID == 0) return;

    const std::optional<Finger> finger = Finger{event.tfinger.touchId, event.tfinger.fingerId};
    const Vec2 position = ToScreen({event.tfinger.x, event.tfinger.y});
    const bool lands = event.type == SDL_FINGERDOWN;
    // A landing finger takes the first empty place, others look for their own. With 0 and 1 down,
    // lifting 0 gives the next finger id 0 again, while 1 keeps its id.
    const std::size_t id = std::ranges::find(_fingers, lands ? std::nullopt : finger) - _fingers.begin();
    if (id == _fingers.size()) {
        // A finger without a place, such as one still moving after `ReleasePointers`, is ignored
        // until it lands again.
        if (!lands) return;
        _fingers.emplace_back();
    }

    if (lands) {
        _fingers[id] = finger;
        Input::Get().PointerDown(id, position);
    } else if (event.type == SDL_FINGERUP) {
        _fingers[id].reset();
        Input::Get().PointerUp(id, position);
    } else {
        Input::Get().PointerMove(id, position);
    }
}

void WindowEvents::FitScreen() {
    Screen& screen = Screen::Get();
    screen.Resize(ScreenSizeIn(_window.PixelSize()));
    screen.dpi = _window.Dpi();
    // Centres the screen: 506x900 within 1600x900 pixels starts at (547, 0).
    _screenOrigin = (_window.PixelSize() - screen.size) / 2;
    Graphics::Get().SetWindow(_window.PixelSize(), {_screenOrigin, _screenOrigin + screen.size});
}

void WindowEvents::ReleasePointers() {
    if (std::exchange(_mouseDown, false)) Input::Get().PointerCancel(kMousePointer);
    for (std::size_t id = 0; id < _fingers.size(); ++id) {
        if (_fingers[id]) Input::Get().PointerCancel(id);
    }
    _fingers.clear();
}

Vec2 WindowEvents::ToScreen(Vec2 fraction) const {
    // Flips y to count from the bottom. With that origin, the window's middle (0.5, 0.5) becomes
    // (253, 450). Points beside the screen fall outside its range and are not clamped.
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(_window.PixelSize()) - Vec2(_screenOrigin);
}

}  // namespace engine
