#pragma once

#include "engine/ui/widget.h"

// A component hears pointers by deriving from these listeners. An event starts at the frontmost pointer target under
// the pointer and goes up to the nearest object with a running listener of its kind, where all such listeners hear it.
// An object that listens and has no graphic is a target over its whole rect.

namespace engine {

/// What a finger or the mouse has just done.
struct PointerEvent {
    int id = 0;
    Vec2 position;  ///< In screen pixels, from the bottom left.
    Vec2 delta;     ///< For a drag, the pixels moved since its last event; for the wheel, its notches.
};

/// What all the listeners below have in common.
class PointerListener {
protected:
    virtual ~PointerListener() = default;
};

/// Whoever hears a pointer go down hears it go up, even if it was disabled meanwhile. The up comes early when the
/// press turns into a drag of another object.
class PressListener : public virtual PointerListener {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Hears a pointer go down and up on it without dragging anything in between.
class ClickListener : public virtual PointerListener {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Whoever hears a drag begin hears it end.
class DragListener : public virtual PointerListener {
public:
    /// Whether the first movement is a drag already. If not, a drag begins once the press can no longer be a tap.
    virtual bool DragsAtOnce() const { return true; }

    /// A pointer has gone down here or on something inside, and may go on to drag.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnDragEnd(const PointerEvent&) {}
};

/// Hears the mouse wheel turn over its object.
class WheelListener : public virtual PointerListener {
public:
    virtual void OnWheel(const PointerEvent& event) = 0;
};

/// Hears a pointer come over its object, and leave it.
class HoverListener : public virtual PointerListener {
public:
    virtual void OnHover(bool hovered) = 0;
};

/// Whether the object has a running `Listener`.
template <class Listener>
bool Hears(const Object& object) {
    return Notify<Listener>(object, [](Listener&) {});
}

/// The nearest such object from `object` upward, or null.
template <class Listener>
Object* NearestHearing(Object* object) {
    while (object && !Hears<Listener>(*object)) object = object->Parent();
    return object;
}

/// Hands presses and clicks to scene data. An operation may take the `PointerEvent`.
class PointerTrigger : public Widget, public PressListener, public ClickListener {
public:
    static void Describe(Schema<PointerTrigger>& schema);

    Event<PointerEvent> onDown;
    Event<PointerEvent> onUp;
    Event<PointerEvent> onClick;

private:
    void OnPointerDown(const PointerEvent& event) override { onDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick.Raise(event); }
};

/// Hands each movement of a held pointer to scene data, and so keeps it from a scroll view further up.
class DragTrigger : public Widget, public DragListener {
public:
    static void Describe(Schema<DragTrigger>& schema);

    Event<PointerEvent> onDrag;

private:
    void OnDrag(const PointerEvent& event) override { onDrag.Raise(event); }
};

}  // namespace engine
