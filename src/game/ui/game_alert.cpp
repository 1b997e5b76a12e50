/*
 * Runs one shared dialog whose answer travels through `_state`: the button operations set it, and
 * the routine started by Open waits for it and calls the matching callback. Alerts and
 * confirmations differ only in their buttons and meet in Open. Notices go into a queue, which a
 * second routine empties through the same dialog whenever the canvas is off. `_questions` numbers
 * the questions, so that a routine can tell whether its own is still the current one.
 */
#include "game/ui/game_alert.h"

namespace Quorvel {
namespace {

/// How much taller the panel grows as it opens.
constexpr float kPanelGrowth = 120;

// Returns a view of one of its arguments, so the chosen text has to outlive the use of the result.
std::string_view Or(std::string_view text, std::string_view fallback) {
    return text.empty() ? fallback : text;
}

}  // namespace

void GameAlert::Describe(Schema<GameAlert>& schema) {
    schema.Needs<Canvas>()
        .Needs<Image>()
        .Field("titleText", &GameAlert::titleText)
        .Field("contentText", &GameAlert::contentText)
        .Field("buttonAText", &GameAlert::buttonAText)
        .Field("buttonBText", &GameAlert::buttonBText)
        .Field("buttonBObject", &GameAlert::buttonBObject)
        .Field("panelTransform", &GameAlert::panelTransform)
        .Field("contentCanvasGroup", &GameAlert::contentCanvasGroup)
        .Field("scrollRect", &GameAlert::scrollRect)
        .Field("defaultAlertButtonText", &GameAlert::defaultAlertButtonText)
        .Field("defaultConfirmButtonText", &GameAlert::defaultConfirmButtonText)
        .Field("defaultCancelButtonText", &GameAlert::defaultCancelButtonText)
        .Field("tweenTime", &GameAlert::tweenTime)
        .Field("showSound", &GameAlert::showSound)
        .Operation("HandleConfirm", &GameAlert::HandleConfirm)
        .Operation("HandleCancel", &GameAlert::HandleCancel);
}

void GameAlert::Awake() {
    Instance = this;
    _backgroundImage = Get<Image>();
    // UpdateImageAlpha works from this copy, so repeated fades do not build on an already faded
    // colour.
    _backgroundColor = _backgroundImage->color;
    _canvas = Get<Canvas>();
    // The size laid out in the scene is the open size. It is read before any Show, which shrinks
    // the panel.
    _panelSize = panelTransform->SizeDelta();
    Hide();
}

void GameAlert::Alert(std::string_view title, std::string_view content, std::string_view buttonText,
                      Callback callback) {
    Instance->ShowAlert(title, content, buttonText, std::move(callback));
}

void GameAlert::Confirm(std::string_view title, std::string_view content, std::string_view confirmText,
                        std::string_view cancelText, Callback confirmCallback, Callback cancelCallback) {
    Instance->ShowConfirm(title, content, confirmText, cancelText, std::move(confirmCallback),
                          std::move(cancelCallback));
}

void GameAlert::Notice(std::string_view title, std::string_view content) {
    GameAlert& self = *Instance;
    // Copied into strings, since the queue outlives the caller's views.
    self._news.push_back({std::string(title), std::string(content)});
    // Restarting the routine loses nothing: its progress is the queue itself, and an item leaves
    // that only when it is acknowledged.
    self.StartRoutine(self._telling, self.TellNews());
}

void GameAlert::ShowAlert(std::string_view title, std::string_view content, std::string_view buttonText,
                          Callback callback) {
    buttonAText->SetText(Or(buttonText, defaultAlertButtonText));
    buttonBObject->SetActive(false);
    Open(title, content, std::move(callback), nullptr);
}

void GameAlert::ShowConfirm(std::string_view title, std::string_view content, std::string_view confirmText,
                            std::string_view cancelText, Callback confirmCallback, Callback cancelCallback) {
    buttonAText->SetText(Or(confirmText, defaultConfirmButtonText));
    buttonBText->SetText(Or(cancelText, defaultCancelButtonText));
    buttonBObject->SetActive(true);
    Open(title, content, std::move(confirmCallback), std::move(cancelCallback));
}

void GameAlert::Open(std::string_view title, std::string_view content, Callback confirmCallback,
                     Callback cancelCallback) {
    titleText->SetText(title);
    contentText->SetText(content);
    // Drops a press that no routine has picked up yet, which would otherwise answer the new
    // question.
    _state = ActionState::Wait;
    // Has to rise before the routine starts, which copies it as the number of its own question.
    ++_questions;
    Show();
    StartRoutine(_waiting, WaitForAction(std::move(confirmCallback), std::move(cancelCallback)));
}

void GameAlert::Show() {
    // Starting from the hidden state keeps a press that was meant for the last question from answering this one.
    Hide();
    _canvas->SetEnabled(true);
    Audio::Get().Play(this, showSound);

    // A panel 600 high in the scene starts at 480 and grows back to 600.
    panelTransform->SetSizeDelta(_panelSize - Vec2(0, kPanelGrowth));
    // The scroll position is relative to the size of the content, so the new text has to be laid
    // out first.
    scrollRect->GetRect().RebuildLayout();
    scrollRect->SetNormalizedPosition(1);
    UpdateImageAlpha(0);

    const Tween grow = TweenProperty(panelTransform, &Rect::SizeDelta, &Rect::SetSizeDelta, _panelSize, tweenTime);
    const Tween reveal = TweenAlpha(contentCanvasGroup, 1, tweenTime);
    const Tween dim = TweenValue(0, 1, tweenTime, &GameAlert::UpdateImageAlpha);
    grow.Ease(Ease::OutCubic);
    // The buttons take input only once the reveal is over: with a `tweenTime` of 0.4 that is 0.2 +
    // 0.4 = 0.6 seconds after opening.
    reveal.Delay(tweenTime / 2).Ease(Ease::OutCubic).OnComplete([this] { contentCanvasGroup->blocksInput = true; });
    _showTweens = {grow.RealTime(), reveal.RealTime(), dim.RealTime()};
}

void GameAlert::Hide() {
    // A reveal left running would raise the alpha and turn input back on after the dialog has
    // gone.
    for (const Tween& tween : _showTweens) tween.Cancel();
    _canvas->SetEnabled(false);
    contentCanvasGroup->blocksInput = false;
    contentCanvasGroup->alpha = 0;
}

Routine GameAlert::WaitForAction(Callback confirmCallback, Callback cancelCallback) {
    const int question = _questions;
    const auto pressed = [this] { return _state != ActionState::Wait; };
    // `closes` stays false when the callback returns false or fails, and the dialog then waits for
    // another press.
    for (bool closes = false; !closes;) {
        co_await Until(pressed);
        // Takes the press and clears it in one step, so one press answers once and a dialog that
        // stays open needs a new one.
        const bool confirmed = std::exchange(_state, ActionState::Wait) == ActionState::Confirm;
        const Callback& callback = confirmed ? confirmCallback : cancelCallback;

        // A callback that fails must not leave a dialog that no press can close.
        Guard([&] { closes = !callback || callback(); });

        // The callback has asked a further question, which is not this routine's to close.
        if (_questions != question) co_return;
    }
    Hide();
}

Routine GameAlert::TellNews() {
    const auto shown = [this] { return IsShown(); };
    // Runs as the callback of the notice, so an item is removed only by a press. If another
    // question replaces the notice, the item is still at the front and is shown again.
    const auto acknowledge = [this] {
        _news.pop_front();
        return true;
    };
    while (true) {
        // With two notices queued, the first turns the canvas on and the loop rests here. The
        // press pops it and hides the dialog, the loop wakes and shows the second, and after that
        // one the empty queue ends the routine.
        co_await While(shown);
        if (_news.empty()) co_return;
        ShowAlert(_news.front().title, _news.front().content, {}, acknowledge);
    }
}

}  // namespace Quorvel
