/*
 * Drives a page by one number, its presence: 0 is hidden, 1 is at rest. `Show` and `Hide` tween it
 * through `MoveTo`, and `SetPresence` turns it into alpha and height.
 */
#include "tap/page.h"

namespace tap {

using namespace engine;

namespace {

constexpr float kMoveTime = 0.35f;
constexpr float kRise = 140;

}  // namespace

void Page::Describe(Schema<Page>& schema) {
    schema.Needs<Canvas>()
        .Needs<CanvasGroup>()
        .Field("sheet", &Page::sheet)
        .Operation("Show", &Page::Show)
        .Operation("Hide", &Page::Hide);
}

void Page::Awake() {
    // Must be read before `SetPresence`, which moves the sheet.
    _restingY = sheet->Y();
    SetPresence(0);
    Get<Canvas>()->SetEnabled(false);
}

void Page::Show() {
    Get<Canvas>()->SetEnabled(true);
    MoveTo(1).OnComplete([this] { sheet->Get<CanvasGroup>()->blocksInput = true; });
}

void Page::Hide() {
    MoveTo(0).OnComplete([this] { Get<Canvas>()->SetEnabled(false); });
}

Tween Page::MoveTo(float presence) {
    sheet->Get<CanvasGroup>()->blocksInput = false;
    _move.Cancel();
    // Starts from the present value, so a move reversed halfway does not jump.
    _move = TweenValue(_presence, presence, kMoveTime, &Page::SetPresence).Ease(Ease::OutCubic).RealTime();
    return _move;
}

void Page::SetPresence(float presence) {
    _presence = presence;
    Get<CanvasGroup>()->alpha = presence;
    // At presence 0.5 the sheet's Y is 70 less than at rest.
    sheet->SetY(_restingY - kRise * (1 - presence));
}

}  // namespace tap
