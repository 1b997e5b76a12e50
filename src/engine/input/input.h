#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/service.h"

namespace engine {

/// Fingers count from 0, and -1 is left free to mean "no pointer". Only the mouse hovers.
inline constexpr int kMousePointer = -2;

/// One thing that a finger or the mouse did.
struct PointerInput {
    enum class Kind { Down, Move, Up, Cancel, Wheel };

    Kind kind = Kind::Move;
    int id = 0;
    Vec2 position;  ///< In screen pixels, from the bottom left.
    Vec2 wheel;     ///< In notches: positive is to the right, and away from the player.
};

/// Queues what the pointers do between frames, and holds the values of the on-screen controls.
class Input : public Service<Input> {
public:
    /// The value of a stick or the like, and the event that tells of each value it is given.
    struct Control {
        Vec2 value;
        Event<Vec2> onValue;
    };

    // The host calls these; the next frame acts on them, in order.
    void PointerDown(int id, Vec2 position) { _queue.push_back({PointerInput::Kind::Down, id, position}); }
    void PointerMove(int id, Vec2 position);
    void PointerUp(int id, Vec2 position) { _queue.push_back({PointerInput::Kind::Up, id, position}); }
    /// Lets go where the pointer is, and clicks nothing.
    void PointerCancel(int id) { _queue.push_back({PointerInput::Kind::Cancel, id}); }
    void Wheel(Vec2 position, Vec2 notches) {
        _queue.push_back({PointerInput::Kind::Wheel, kMousePointer, position, notches});
    }

    /// Empties the queue. What it held stays valid until the next call.
    const std::vector<PointerInput>& TakePointerInput();

    /// A control exists from the first time that its path is named.
    Control& ControlAt(std::string_view path);

private:
    std::vector<PointerInput> _queue;
    std::vector<PointerInput> _taken;
    std::map<std::string, Control, std::less<>> _controls;
};

}  // namespace engine
