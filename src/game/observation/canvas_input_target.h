#pragma once

#include "engine/ui/pointer.h"
#include "game/prelude.h"

namespace Quorvel {

/// The surface by which the sky is dragged. It also hears the pointers that come down on the labels inside it.
class CanvasInputTarget : public Widget, public DragListener {
public:
    static void Describe(Schema<CanvasInputTarget>& schema) {
        schema.Extends<Widget>()
            .Event("onDragBegin", &CanvasInputTarget::onDragBegin)
            .Event("onDragUpdate", &CanvasInputTarget::onDragUpdate)
            .Event("onDragEnd", &CanvasInputTarget::onDragEnd);
    }

    Event<> onDragBegin;       ///< A pointer has come down, whether or not it goes on to drag.
    Event<Vec2> onDragUpdate;  ///< Carries the pixels moved.
    Event<> onDragEnd;

private:
    void OnDragPossible(const PointerEvent&) override { onDragBegin.Raise(); }
    void OnDrag(const PointerEvent& event) override { onDragUpdate.Raise(event.delta); }
    void OnDragEnd(const PointerEvent&) override { onDragEnd.Raise(); }
};

}  // namespace Quorvel
