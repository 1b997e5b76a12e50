/*
 * Plays gestures as pointer events spread over game time, each sent by Send, which then steps the
 * session.
 */
#include "drive/finger.h"

namespace drive {
namespace {

constexpr float kTapHoldSeconds = 0.04f;

}  // namespace

void Finger::Slide(Vec2 from, Vec2 to, float seconds) {
    const double start = _session.Now();
    while (_session.IsRunning() && _session.Now() < start + seconds) {
        // Halfway through `seconds` the pointer is halfway between the points. With zero seconds
        // the loop never runs, so nothing is divided by zero.
        Move(Lerp(from, to, (_session.Now() - start) / seconds));
    }
    // The loop ends short of `to`, so this move completes the way.
    Move(to);
}

void Finger::Tap(Vec2 point) {
    Down(point);
    _session.Wait(kTapHoldSeconds);
    Up(point);
}

void Finger::Drag(Vec2 from, Vec2 to, float seconds, float restSeconds) {
    Down(from);
    Slide(from, to, seconds);
    if (restSeconds > 0) _session.Wait(restSeconds);
    Up(to);
}

void Finger::Send(void (Input::*event)(int, Vec2), Vec2 point) {
    // The game may quit in the middle of a gesture.
    if (!_session.IsRunning()) return;
    (Input::Get().*event)(_id, point);
    _session.Step();
}

}  // namespace drive
