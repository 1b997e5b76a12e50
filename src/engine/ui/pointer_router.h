#pragma once

#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Turns what the pointers do into calls on the listeners of pointer.h.
class PointerRouter {
public:
    /// How far a pointer may stray, in canvas units, and still make a tap.
    static constexpr float kTapSlop = 14;

    /// Acts on the queued input.
    void Route();

private:
    /// The components that have heard something begin, and are owed its end.
    using Audience = std::vector<Ref<Component>>;

    /// A pointer that is down. The records are used again, so that their lists keep their memory.
    struct Press {
        std::optional<int> id;
        Vec2 start;
        Vec2 lastDragged;
        Ref<Object> pressed;
        Ref<Object> clickable;
        Ref<Object> draggable;
        bool dragsAtOnce = false;
        bool dragging = false;
        Audience owedUp;
        Audience owedDragEnd;
    };

    Press* FindPress(std::optional<int> id);
    void RouteDown(const PointerEvent& event);
    void RouteMove(Press& press, PointerEvent event);
    void RouteUp(Press& press, const PointerEvent& event);
    void RouteCancel(Press& press);
    void UpdateHover();

    std::vector<Press> _presses;
    std::optional<Vec2> _mouse;
    Ref<Object> _hovered;
    Audience _owedHoverEnd;
};

}  // namespace engine
