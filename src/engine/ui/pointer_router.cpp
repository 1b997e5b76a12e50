/*
 * Drains the queued pointer input and turns it into listener calls. A down picks its press, click
 * and drag objects once and stores them in a record, so later moves and the up go to those
 * objects, wherever the pointer is by then. Begin remembers who heard a start, and Finish tells
 * just those components the end. Hover is compared once, after the whole batch.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

template <class Listener>
Object* ListenerAt(Vec2 point) {
    return NearestHearing<Listener>(Ui::Get().TargetAt(point));
}

template <class Listener>
void Tell(const Ref<Object>& object, void (Listener::*hear)(const PointerEvent&), const PointerEvent& event) {
    if (object) Notify<Listener>(*object, [&](Listener& listener) { (listener.*hear)(event); });
}

/// Tells the listeners on `object`, and keeps them for `Finish`.
template <class Listener, class Argument, class Value>
void Begin(const Ref<Object>& object, std::vector<Ref<Component>>& audience, void (Listener::*hear)(Argument),
           const Value& value) {
    if (!object) return;
    Notify<Listener>(*object, [&](Listener& listener) {
        // Listener and Component are unrelated types, so only a dynamic cast can cross from one to
        // the other.
        audience.emplace_back(dynamic_cast<Component*>(&listener));
        (listener.*hear)(value);
    });
}

// Goes by the stored list and not by who is running now, skipping references that have become
// empty. The list is emptied afterwards, so a second Finish tells nobody.
template <class Listener, class Argument, class Value>
void Finish(std::vector<Ref<Component>>& audience, void (Listener::*hear)(Argument), const Value& value) {
    for (const Ref<Component>& component : audience) {
        if (component) component->Guard([&] { (dynamic_cast<Listener&>(*component).*hear)(value); });
    }
    audience.clear();
}

}  // namespace

void PointerRouter::Route() {
    using enum PointerInput::Kind;
    for (const PointerInput& input : Input::Get().TakePointerInput()) {
        const PointerEvent event{input.id, input.position, input.wheel};
        // Only the mouse sets the hover position; touches leave it alone.
        if (input.id == kMousePointer && input.kind != Cancel) _mouse = input.position;

        // Looked up anew for each input, because RouteDown may grow the vector and move the
        // records.
        Press* press = FindPress(input.id);
        if (input.kind == Wheel) {
            Tell(ListenerAt<WheelListener>(event.position), &WheelListener::OnWheel, event);
        } else if (input.kind == Down) {
            // The up of its last press was lost.
            if (press) RouteCancel(*press);
            RouteDown(event);
        } else if (input.kind == Cancel) {
            if (press) RouteCancel(*press);
        } else if (press) {
            // An up is first treated as a move, so travel that arrives only with the up still
            // drags and can still rule out the click.
            RouteMove(*press, event);
            if (input.kind == Up) RouteUp(*press, event);
        }
    }
    UpdateHover();
}

// An empty id finds a record that is free for use, since a released press has none.
PointerRouter::Press* PointerRouter::FindPress(std::optional<int> id) {
    const auto found = std::ranges::find(_presses, id, &Press::id);
    return found != _presses.end() ? &*found : nullptr;
}

void PointerRouter::RouteDown(const PointerEvent& event) {
    Press* unused = FindPress(std::nullopt);
    Press& press = unused ? *unused : _presses.emplace_back();
    Object* target = Ui::Get().TargetAt(event.position);

    press.id = event.id;
    press.start = press.lastDragged = event.position;
    // Each kind is searched for separately from the same target, so a press may belong to a button
    // while its drag belongs to an object further up.
    press.pressed = NearestHearing<PressListener>(target);
    press.clickable = NearestHearing<ClickListener>(target);
    press.draggable = NearestHearing<DragListener>(target);
    press.dragging = press.dragsAtOnce = false;

    Begin(press.pressed, press.owedUp, &PressListener::OnPointerDown, event);
    if (!press.draggable) return;
    Notify<DragListener>(*press.draggable, [&](DragListener& listener) {
        // One listener that drags at once is enough to decide for the whole object.
        press.dragsAtOnce = press.dragsAtOnce || listener.DragsAtOnce();
        listener.OnDragPossible(event);
    });
}

void PointerRouter::RouteMove(Press& press, PointerEvent event) {
    // Without a drag listener, straying does not cancel the click; only the place of release
    // counts.
    if (!press.draggable || event.position == press.lastDragged) return;

    const float pixelsPerUnit = static_cast<float>(Screen::Get().size.x) / Canvas::kWidth;
    // The slop is scaled to pixels: at 2 pixels to the unit, 14 units are 28 pixels.
    if (glm::distance(event.position, press.start) > kTapSlop * pixelsPerUnit) {
        press.clickable = nullptr;
        if (press.pressed != press.draggable) Finish(press.owedUp, &PressListener::OnPointerUp, event);
    } else if (!press.dragging && !press.dragsAtOnce) {
        // `lastDragged` stays put here, so the first drag also carries the movement held back so
        // far: 10 pixels and then 20 more arrive as a delta of 30.
        return;
    }

    event.delta = event.position - std::exchange(press.lastDragged, event.position);
    if (!std::exchange(press.dragging, true)) {
        Begin(press.draggable, press.owedDragEnd, &DragListener::OnDragBegin, event);
    }
    Tell(press.draggable, &DragListener::OnDrag, event);
}

void PointerRouter::RouteUp(Press& press, const PointerEvent& event) {
    // Asked first, because the up may shrink or hide what is under the pointer.
    const bool clicked = press.clickable && press.clickable == ListenerAt<ClickListener>(event.position);

    // Frees the record. An early up has already emptied `owedUp`, so it is not repeated below.
    press.id.reset();
    Finish(press.owedUp, &PressListener::OnPointerUp, event);
    if (clicked) Tell(press.clickable, &ClickListener::OnPointerClick, event);
    Finish(press.owedDragEnd, &DragListener::OnDragEnd, event);
}

void PointerRouter::RouteCancel(Press& press) {
    // Clearing this rules out a click, while the owed up and drag end are still delivered, at the
    // last dragged position.
    press.clickable = nullptr;
    RouteUp(press, {*press.id, press.lastDragged});
}

// Runs in every frame, because things also come and go under a mouse that stands still.
void PointerRouter::UpdateHover() {
    if (!_mouse) return;
    const Ref<Object> hovered = ListenerAt<HoverListener>(*_mouse);
    if (std::exchange(_hovered, hovered) == hovered) return;

    // The old listeners hear the leave before the new ones hear the arrival.
    Finish(_owedHoverEnd, &HoverListener::OnHover, false);
    Begin(hovered, _owedHoverEnd, &HoverListener::OnHover, true);
}

}  // namespace engine
