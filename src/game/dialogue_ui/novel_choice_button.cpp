/*
 * Slides and fades a choice button in and out, and lets it take input only once it has arrived.
 * Show starts the slide and a delayed call of the same length that opens the input; Hide and
 * StopInput cancel that call. A separate overlay tween flashes on showing and darkens on a press.
 */
#include "game/dialogue_ui/novel_choice_button.h"

#include "engine/ui/selectable.h"

namespace Quorvel {

constexpr float kOverlayAlphaOnShow = 0.5f;
constexpr float kOverlayAlphaOnPress = 0.7f;

void NovelChoiceButton::Describe(Schema<NovelChoiceButton>& schema) {
    schema.Extends<Widget>()
        .Needs<CanvasGroup>()
        .Needs<Button>()
        .Field("startPosX", &NovelChoiceButton::startPosX)
        .Field("targetPosX", &NovelChoiceButton::targetPosX)
        .Field("text", &NovelChoiceButton::text)
        .Field("overlayImage", &NovelChoiceButton::overlayImage)
        .Field("tweenTime", &NovelChoiceButton::tweenTime)
        .Field("tweenType", &NovelChoiceButton::tweenType);
}

void NovelChoiceButton::Start() {
    _canvasGroup = Get<CanvasGroup>();
    _canvasGroup->alpha = 0;
    StopInput();
    GetRect().SetX(startPosX);
    Get<Button>()->onClick.Add(this, [this] { FadeOverlay(kOverlayAlphaOnPress); });
}

float NovelChoiceButton::UpdateText(std::string_view content) {
    Get<Button>()->SetInteractable(!content.empty());
    text->SetText(content);
    // Measured after the text is set, so the height belongs to the new content.
    return text->PreferredHeight();
}

void NovelChoiceButton::Show() {
    SlideTo(targetPosX, 1);
    // A second Show during the slide leaves the running delay alone, so it does not put off the
    // input.
    if (!_inputDelay.IsRunning()) _inputDelay = DelayedCall(tweenTime, [this] { _canvasGroup->blocksInput = true; });
    overlayImage->SetAlpha(kOverlayAlphaOnShow);
    FadeOverlay(0);
}

void NovelChoiceButton::Hide() {
    StopInput();
    SlideTo(startPosX, 0);
}

void NovelChoiceButton::StopInput() {
    // Without this, a Hide during the slide would be followed by the delayed call, and the hidden
    // button would take input again.
    _inputDelay.Cancel();
    _canvasGroup->blocksInput = false;
}

void NovelChoiceButton::SlideTo(float x, float alpha) {
    // Each tween is cancelled before its successor starts, so a Hide that follows a Show does not
    // compete with it.
    _fade.Cancel();
    _fade = TweenAlpha(_canvasGroup, alpha, tweenTime).Ease(tweenType);
    _slide.Cancel();
    _slide = TweenProperty(Get<Rect>(), &Rect::X, &Rect::SetX, x, tweenTime).Ease(tweenType);
}

void NovelChoiceButton::FadeOverlay(float alpha) {
    _overlayFade.Cancel();
    _overlayFade = TweenAlpha(overlayImage, alpha, tweenTime).Ease(tweenType);
}

}  // namespace Quorvel
