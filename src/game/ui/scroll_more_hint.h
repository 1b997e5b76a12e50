#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "game/prelude.h"

namespace Quorvel {

/// The sign at the foot of a list that more of it lies below. It shows while the list is longer than its view and
/// not yet scrolled to its end, and bobs so that it reads as a way to go. Presses go through it.
///
///     ScrollMoreHint: {scrollView: ../List, arrow: Arrow}    # on an object with a CanvasGroup
class ScrollMoreHint : public Widget {
public:
    static void Describe(Schema<ScrollMoreHint>& schema);

    /// Whether the list has more below its view.
    bool IsMoreBelow() const;

    Ref<ScrollView> scrollView;
    Ref<Rect> arrow;
    float fadeTime = 0.25f;
    float bobHeight = 8;
    float bobSpeed = 3;

private:
    void Awake() override;
    void Update() override;

    Ref<CanvasGroup> _group;
    float _time = 0;
};

}  // namespace Quorvel
