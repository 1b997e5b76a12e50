#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/prelude.h"

namespace Quorvel {

/// Keeps the scroll view on its object at the newest message, until the player takes hold of the list.
class ComScrollView : public Behaviour, public PressListener, public WheelListener {
public:
    static void Describe(Schema<ComScrollView>& schema);

    /// Never pulls the list from under a finger.
    void ScrollToBottom() { _scrollToBottom = _pointerCount == 0; }

    /// Leaves this much room below the last message, besides the list's own padding.
    void SetPaddingBottom(float distance);

    Ref<LayoutGroup> contentLayout;

private:
    void Awake() override;
    void Update() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { --_pointerCount; }
    void OnWheel(const PointerEvent&) override { _scrollToBottom = false; }

    Ref<ScrollView> _scroll;
    bool _scrollToBottom = false;
    float _paddingBottom = 0;
    int _pointerCount = 0;
};

}  // namespace Quorvel
