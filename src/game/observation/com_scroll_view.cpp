/*
 * Eases a scroll view's normalized position towards 0 while a flag asks for it, and lets a press
 * or the wheel clear that flag.
 */
#include "game/observation/com_scroll_view.h"

namespace Quorvel {
namespace {

constexpr float kFollowRate = 6.5f;

}  // namespace

void ComScrollView::Describe(Schema<ComScrollView>& schema) {
    schema.Needs<ScrollView>().Field("contentLayout", &ComScrollView::contentLayout);
}

void ComScrollView::Awake() {
    _scroll = Get<ScrollView>();
    _paddingBottom = contentLayout->Padding().bottom;
}

void ComScrollView::Update() {
    if (!_scrollToBottom || _scroll->ScrollableLength() == 0) return;
    // Drops 65% of what is left in a 0.1 s frame; the clamp stops a longer one from overshooting
    // 0.
    _scroll->SetNormalizedPosition(_scroll->NormalizedPosition() * (1 - Clamp01(kFollowRate * DeltaTime())));
}

void ComScrollView::SetPaddingBottom(float distance) {
    Insets padding = contentLayout->Padding();
    padding.bottom = _paddingBottom + distance;
    contentLayout->SetPadding(padding);
}

void ComScrollView::OnPointerDown(const PointerEvent&) {
    _scrollToBottom = false;
    ++_pointerCount;
}

}  // namespace Quorvel
