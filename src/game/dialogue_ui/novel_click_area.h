#pragma once

#include <optional>

#include "engine/ui/pointer.h"
#include "game/prelude.h"

namespace Quorvel {

/// The novel's touch surface. It follows one pointer at a time, which either taps or pulls down.
class NovelClickArea : public Widget, public PressListener {
public:
    static void Describe(Schema<NovelClickArea>& schema);

    float maxClickRange = 50;  ///< In dots at `referenceDPI`, and so the same length on every screen.
    float referenceDPI = 96;
    Event<> onClick;
    Event<> onDragDown;

private:
    void Start() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    std::optional<int> _capturedId;
    Vec2 _startPos;
    float _scaleFactor = 1;
};

}  // namespace Quorvel
