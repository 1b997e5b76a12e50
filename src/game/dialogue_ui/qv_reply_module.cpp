/*
 * Fades the reply buttons in and out, and switches between taking answers and showing the prompt.
 * Show leaves the state alone, so SetState(true) and then SetChoiceNumber must follow before a
 * button can be pressed. A click raises onChoseChoice with the button's index and changes no state
 * here.
 */
#include "game/dialogue_ui/qv_reply_module.h"

#include <ranges>

namespace Quorvel {

void QVReplyModule::Describe(Schema<QVReplyModule>& schema) {
    schema.Needs<CanvasGroup>()
        .Field("promptCanvasGroup", &QVReplyModule::promptCanvasGroup)
        .Field("promptTweenTime", &QVReplyModule::promptTweenTime)
        .Field("replyButtons", &QVReplyModule::replyButtons)
        .Field("choiceDisplayToggle", &QVReplyModule::choiceDisplayToggle)
        .Field("coreCanvasGroup", &QVReplyModule::coreCanvasGroup)
        .Field("tweenTime", &QVReplyModule::tweenTime)
        .Event("onChoseChoice", &QVReplyModule::onChoseChoice);
}

void QVReplyModule::Show() {
    coreCanvasGroup->alpha = 0;
    TweenAlpha(coreCanvasGroup, 1, tweenTime / 2).Delay(tweenTime / 2);
    TweenAlpha(_canvasGroup, 1, tweenTime).Ease(Ease::InOutCubic);
}

void QVReplyModule::Hide() {
    _canvasGroup->blocksInput = false;
    // The state is reset only after the fade, so the prompt does not pop up while the module is
    // still visible.
    TweenAlpha(_canvasGroup, 0, tweenTime).Ease(Ease::InOutCubic).OnComplete([this] { SetState(false, true); });
}

void QVReplyModule::SetState(bool state, bool instant) {
    // _state begins as true so that the call in Start gets past this check and sets everything to
    // off.
    if (state == _state) return;
    _state = state;
    _canvasGroup->blocksInput = state;
    if (state) {
        choiceDisplayToggle->SetIsOn(true);
    } else {
        for (const auto& button : replyButtons) button->SetInteractable(false);
    }

    _promptFade.Cancel();
    const float promptAlpha = state ? 0 : 1;
    if (instant) {
        promptCanvasGroup->alpha = promptAlpha;
    } else {
        _promptFade = TweenAlpha(promptCanvasGroup, promptAlpha, promptTweenTime).Ease(Ease::InOutCubic);
    }
}

void QVReplyModule::SetChoiceNumber(int number) const {
    // A number above the count of buttons enables them all. It disables none, so going from three
    // choices to two needs SetState(false) in between.
    for (const auto& button : replyButtons | std::views::take(number)) button->SetInteractable(true);
}

void QVReplyModule::Start() {
    _canvasGroup = Get<CanvasGroup>();
    _canvasGroup->alpha = 0;
    for (int index = 0; const auto& button : replyButtons) {
        // The index is captured by value, so each button keeps its own number.
        button->onClick.Add(this, [this, index] { onChoseChoice.Raise(index); });
        ++index;
    }
    SetState(false, true);
}

}  // namespace Quorvel
