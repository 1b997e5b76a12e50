/*
 * Shows and hides a hint card and draws the eye to it. ShowTutorial and HideTutorial flip one flag
 * and tween scale and alpha together, and the flag decides whether a new hint opens the card or
 * only blinks it. TitleQuestionButton reads the same flag, so its click does nothing while no hint
 * is up. The blink works on the renderers' alpha and the show and hide on the canvas group's, so
 * the two can overlap.
 */
#include "game/desk/title_tutorial_popup.h"

#include "engine/ui/selectable.h"

namespace Quorvel {

constexpr float kHiddenScale = 0.9f;
constexpr float kShowTime = 0.35f;
constexpr float kHideTime = 0.22f;
constexpr float kDipTime = 0.26f;

void TitleTutorialPopup::Describe(Schema<TitleTutorialPopup>& schema) {
    schema.Needs<CanvasGroup>()
        .Field("text", &TitleTutorialPopup::text)
        .Field("blinkAlpha", &TitleTutorialPopup::blinkAlpha)
        .Field("blinkTimes", &TitleTutorialPopup::blinkTimes)
        .Operation("ShowTutorial", &TitleTutorialPopup::ShowTutorial)
        .Operation("HideTutorial", &TitleTutorialPopup::HideTutorial)
        .Operation("Blink", &TitleTutorialPopup::Blink);
}

void TitleTutorialPopup::Start() {
    _canvasGroup = Get<CanvasGroup>();
    _canvasGroup->alpha = 0;
    GetObject().scale = Vec3(kHiddenScale);
}

void TitleTutorialPopup::ShowTutorial(std::string_view content) {
    text->SetText(content);
    // The exchange stores the new state and tests the old one, so a card that is up keeps its
    // tweens.
    if (std::exchange(_state, true)) {
        Blink();
    } else {
        TweenTo(1, 1, kShowTime, Ease::OutCubic);
    }
}

void TitleTutorialPopup::HideTutorial() {
    if (std::exchange(_state, false)) TweenTo(kHiddenScale, 0, kHideTime, Ease::InCubic);
}

void TitleTutorialPopup::TweenTo(float scale, float alpha, float seconds, Ease ease) {
    // Both old tweens must go first, or a hide during a show would leave two tweens writing the
    // same value.
    _scaleTween.Cancel();
    _alphaTween.Cancel();
    _scaleTween = TweenScale(GetObject(), scale, seconds).Ease(ease);
    _alphaTween = TweenAlpha(_canvasGroup, alpha, seconds).Ease(ease);
}

void TitleTutorialPopup::Blink() {
    if (_blink.IsRunning()) return;
    // One unit of the tweened value is one dip: 4 dips run from 0 to 4 in 1.04 seconds.
    const auto dips = static_cast<float>(blinkTimes);
    _blink = TweenValue(0, dips, dips * kDipTime, &TitleTutorialPopup::UpdateBlink);
}

void TitleTutorialPopup::UpdateBlink(float dips) {
    // The cosine is 1 in size at whole numbers and 0 halfway, so alpha is full at 0, blinkAlpha at
    // 0.5 and full again at 1. A whole count of dips therefore ends at full alpha.
    const float alpha = Lerp(blinkAlpha, 1.0f, std::abs(std::cos(kPi * dips)));
    Get<Graphic>()->SetRendererAlpha(alpha);
    text->SetRendererAlpha(alpha);
}

void TitleQuestionButton::Describe(Schema<TitleQuestionButton>& schema) {
    schema.Needs<Button>().Field("tutorialPopup", &TitleQuestionButton::tutorialPopup);
}

void TitleQuestionButton::Start() {
    Get<Button>()->onClick.Add(this, &TitleQuestionButton::HandleButtonClick);
}

void TitleQuestionButton::HandleButtonClick() const {
    if (tutorialPopup->ShowState()) tutorialPopup->Blink();
}

}  // namespace Quorvel
