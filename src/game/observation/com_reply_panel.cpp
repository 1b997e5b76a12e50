/*
 * Slides a panel of reply buttons up into view and back down, with both movements drawn by
 * UpdateRise. The panel takes input only after the rise completes, and loses it as soon as hiding
 * starts.
 */
#include "game/observation/com_reply_panel.h"

namespace Quorvel {
namespace {

constexpr float kRiseTime = 0.3f;
constexpr float kRiseDistance = 20;

}  // namespace

void ComReplyPanel::Describe(Schema<ComReplyPanel>& schema) {
    schema.Extends<Widget>()
        .Needs<CanvasGroup>()
        .Required("replyButtons", &ComReplyPanel::replyButtons)
        .Required("replyButtonTexts", &ComReplyPanel::replyButtonTexts);
}

void ComReplyPanel::Awake() {
    _canvasGroup = Get<CanvasGroup>();
    _canvasGroup->blocksInput = false;
    // Read before UpdateRise first moves the panel, since every later height is worked out from
    // it.
    _restY = GetRect().Y();
    UpdateRise(0);
}

void ComReplyPanel::ShowPanel(const Choices& choices) {
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // An empty choice switches its button off.
        replyButtons.at(i)->GetObject().SetActive(!choices[i].empty());
        replyButtonTexts.at(i)->SetText(choices[i]);
    }
    TweenValue(0, 1, kRiseTime, &ComReplyPanel::UpdateRise).Ease(Ease::OutCubic).OnComplete([this] {
        _canvasGroup->blocksInput = true;
    });
}

void ComReplyPanel::HidePanel() {
    _canvasGroup->blocksInput = false;
    TweenValue(1, 0, kRiseTime, &ComReplyPanel::UpdateRise).Ease(Ease::InCubic);
}

void ComReplyPanel::UpdateRise(float progress) {
    _canvasGroup->alpha = progress;
    // Progress 0 lies 20 units below the resting height, and 1 lies on it.
    GetRect().SetY(_restY - kRiseDistance * (1 - progress));
}

}  // namespace Quorvel
