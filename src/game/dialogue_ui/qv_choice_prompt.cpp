/*
 * Shows up to three lettered choices in a box that widens to open and narrows to close, while its
 * background alternates between two sprites. A request made during a stretch only records the
 * wanted state. When the stretch ends, its callback compares that state with what it has just done
 * and turns round if they differ, so an opening and a closing do not overlap.
 */
#include "game/dialogue_ui/qv_choice_prompt.h"

#include "engine/core/strings.h"

namespace Quorvel {
namespace {

constexpr float kClosedNarrowing = 30;
constexpr float kMillisecond = 0.001f;

}  // namespace

void QVChoicePrompt::Describe(Schema<QVChoicePrompt>& schema) {
    schema.Needs<CanvasGroup>()
        .Field("contentText", &QVChoicePrompt::contentText)
        .Field("choiceTemplate", &QVChoicePrompt::choiceTemplate)
        .Field("backgroundTransform", &QVChoicePrompt::backgroundTransform)
        .Field("alternateSprite", &QVChoicePrompt::alternateSprite)
        .Field("alternateInterval", &QVChoicePrompt::alternateInterval)
        .Field("backgroundFlicker", &QVChoicePrompt::backgroundFlicker)
        .Field("flickers", &QVChoicePrompt::flickers)
        .Field("textRenderers", &QVChoicePrompt::textRenderers)
        .Field("tweenTime", &QVChoicePrompt::tweenTime)
        .Field("tweenInSound", &QVChoicePrompt::tweenInSound)
        .Field("tweenOutSound", &QVChoicePrompt::tweenOutSound)
        .Operation("HandleSetVisibility", &QVChoicePrompt::HandleSetVisibility)
        .Operation("Show", &QVChoicePrompt::Show)
        .Operation("Hide", &QVChoicePrompt::Hide);
}

void QVChoicePrompt::ShowChoices(std::string_view choiceA, std::string_view choiceB, std::string_view choiceC) {
    std::string list = Format(choiceTemplate, "A", choiceA);
    // An empty choice loses its row but the letters do not move up: with B empty, the list reads A
    // and C.
    if (!choiceB.empty()) list += "\n" + Format(choiceTemplate, "B", choiceB);
    if (!choiceC.empty()) list += "\n" + Format(choiceTemplate, "C", choiceC);
    contentText->SetText(list);
    _hasChoices = true;
    Show();
    StartRoutine(_alternation, Alternate());
}

void QVChoicePrompt::ClearChoices() {
    _hasChoices = false;
    Hide();
    _alternation.Stop();
}

void QVChoicePrompt::HandleSetVisibility(bool visibility) {
    // Once the choices are cleared, a visibility change from outside can no longer bring the box
    // back.
    if (_hasChoices) Request(visibility);
}

void QVChoicePrompt::Start() {
    _canvasGroup = Get<CanvasGroup>();
    _backgroundImage = backgroundTransform->Get<Image>();
    _defaultSprite = _backgroundImage->sprite;
    SetTextAlpha(0);
}

void QVChoicePrompt::Request(bool show) {
    // The exchange stores the wish before either test can return. A hide asked for halfway through
    // opening starts nothing, but the opening's callback finds _show false and closes.
    if (std::exchange(_show, show) == show || _stretch.IsRunning()) return;
    if (show) {
        Open();
    } else {
        Close();
    }
}

void QVChoicePrompt::Open() {
    Stretch(0, 1, tweenInSound).Ease(Ease::OutCubic).OnComplete([this] {
        // Close is called directly because Request would return at once, the wish being already
        // stored. Turning round here also keeps the text of an unwanted box hidden.
        if (!_show) return Close();
        SetTextAlpha(1);
        for (const auto& flicker : flickers) flicker->Flick();
    });
}

void QVChoicePrompt::Close() {
    // The text goes first, so it is not seen over a narrowing box.
    SetTextAlpha(0);
    Stretch(1, 0, tweenOutSound).Ease(Ease::InCubic).OnComplete([this] {
        if (_show) return Open();
        _canvasGroup->alpha = 0;
    });

    // The flicks end as the box does.
    const float flickTime =
        backgroundFlicker->flickInterval * kMillisecond * static_cast<float>(backgroundFlicker->flickTimes);
    // With a tween of 0.5 seconds and 3 flicks of 50 milliseconds, the flicker starts at 0.35. If
    // the flicks take longer than the tween, they start at once.
    DelayedCall(std::max(0.0f, tweenTime - flickTime), [this] { backgroundFlicker->Flick(); });
}

Tween QVChoicePrompt::Stretch(float from, float to, const SoundName& sound) {
    Audio::Get().Play(this, sound);
    // Needed for opening, since a finished close leaves the group at 0.
    _canvasGroup->alpha = 1;
    _stretch = TweenValue(from, to, tweenTime, [this](float openness) {
        // Openness 1 gives a width delta of 0, and openness 0 gives -30. Closing takes only those
        // 30 units off, so it is the alpha that hides the box at the end.
        backgroundTransform->SetSizeDelta({(openness - 1) * kClosedNarrowing, 0});
    });
    return _stretch;
}

void QVChoicePrompt::SetTextAlpha(float alpha) const {
    for (const auto& renderer : textRenderers) renderer->SetRendererAlpha(alpha);
}

Routine QVChoicePrompt::Alternate() {
    // The wait comes first, so the current sprite stays for one interval before the alternate one
    // appears. The loop has no end of its own and runs until ClearChoices stops it.
    for (bool alternate = true;; alternate = !alternate) {
        co_await Seconds(alternateInterval * kMillisecond);
        _backgroundImage->sprite = alternate ? alternateSprite : _defaultSprite;
    }
}

}  // namespace Quorvel
