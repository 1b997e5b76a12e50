#include "game/ui/scroll_more_hint.h"

#include <cmath>

namespace Quorvel {
namespace {

// Less than this left to scroll counts as the end, so that a spring's last few units do not keep the sign lit.
constexpr float kEndSlack = 12;

}  // namespace

void ScrollMoreHint::Describe(Schema<ScrollMoreHint>& schema) {
    schema.Extends<Widget>()
        .Required("scrollView", &ScrollMoreHint::scrollView)
        .Optional("arrow", &ScrollMoreHint::arrow)
        .Field("fadeTime", &ScrollMoreHint::fadeTime)
        .Field("bobHeight", &ScrollMoreHint::bobHeight)
        .Field("bobSpeed", &ScrollMoreHint::bobSpeed);
}

bool ScrollMoreHint::IsMoreBelow() const {
    const float length = scrollView->ScrollableLength();
    return length > kEndSlack && scrollView->NormalizedPosition() * length > kEndSlack;
}

void ScrollMoreHint::Awake() {
    _group = Get<CanvasGroup>();
    _group->alpha = 0;
    _group->blocksInput = false;
}

void ScrollMoreHint::Update() {
    const float seconds = RealDeltaTime();
    const float target = IsMoreBelow() ? 1.0f : 0.0f;
    const float step = fadeTime > 0 ? seconds / fadeTime : 1.0f;
    _group->alpha += std::clamp(target - _group->alpha, -step, step);

    _time += bobSpeed * seconds;
    if (arrow) arrow->anchoredPosition.y = -std::abs(std::sin(_time)) * bobHeight;
}

}  // namespace Quorvel
