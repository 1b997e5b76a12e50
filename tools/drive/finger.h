#pragma once

#include "drive/session.h"
#include "engine/input/input.h"

namespace drive {

/// One pointer on the real input path. Each thing it does takes at least a frame, so the game has seen it on return.
/// Positions are the engine's, from the bottom left.
class Finger {
public:
    explicit Finger(Session& session, int id = 0) : _session(session), _id(id) {}

    void Down(Vec2 point) { Send(&Input::PointerDown, point); }
    void Move(Vec2 point) { Send(&Input::PointerMove, point); }
    void Up(Vec2 point) { Send(&Input::PointerUp, point); }

    /// Moves at an even speed.
    void Slide(Vec2 from, Vec2 to, float seconds);

    void Tap(Vec2 point);

    /// Rests before it lets go, if told to, so that what it drags does not fly on.
    void Drag(Vec2 from, Vec2 to, float seconds, float restSeconds = 0);

private:
    void Send(void (Input::*event)(int, Vec2), Vec2 point);

    Session& _session;
    int _id;
};

}  // namespace drive
