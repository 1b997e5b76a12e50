/*
 * Shows, types into and hides a speech bubble whose frame eases towards the height of its text.
 * PlayText shows the bubble if it is hidden, takes the tap hint away and hands the line to the
 * text display. Update then moves the frame, and animates the hint as long as the group is not
 * fully transparent. Show and Hide share _show and the two tweens, so either can interrupt the
 * other.
 */
#include "game/desk/title_dialog_bubble.h"

#include "engine/core/strings.h"

namespace Quorvel {

constexpr float kShowScale = 1.1f;
constexpr float kShowTime = 0.35f;
constexpr float kHideScale = 0.93f;
constexpr float kHideTime = 0.25f;
constexpr float kFadeTime = 0.24f;
constexpr float kTipsFadeSpeed = 7;
constexpr float kTipsSquash = 0.65f;

void TitleDialogBubble::Describe(Schema<TitleDialogBubble>& schema) {
    schema.Extends<Widget>()
        .Field("dialogCanvasGroup", &TitleDialogBubble::dialogCanvasGroup)
        .Field("frameRectTransform", &TitleDialogBubble::frameRectTransform)
        .Field("frameSizeChangeSpeed", &TitleDialogBubble::frameSizeChangeSpeed)
        .Field("frameMinHeight", &TitleDialogBubble::frameMinHeight)
        .Field("bubbleText", &TitleDialogBubble::bubbleText)
        .Field("performTextDisplay", &TitleDialogBubble::performTextDisplay)
        .Field("clickTipsImage", &TitleDialogBubble::clickTipsImage)
        .Field("clickTipsFloatHeight", &TitleDialogBubble::clickTipsFloatHeight)
        .Field("clickTipsFloatSpeed", &TitleDialogBubble::clickTipsFloatSpeed)
        .Operation("Hide", &TitleDialogBubble::Hide);
}

void TitleDialogBubble::Start() {
    frameRectTransform->SetHeight(GetRect().Height());
    dialogCanvasGroup->alpha = 0;
}

void TitleDialogBubble::Update() {
    const float target = std::max(frameMinHeight, GetRect().Height());
    // At 60 frames a second and a speed of 7 the step is about 0.117, so a gap of 100 shrinks to
    // about 88 in one frame. The clamp keeps a long frame from overshooting the target.
    const float step = Clamp01(frameSizeChangeSpeed * DeltaTime());
    frameRectTransform->SetHeight(Lerp(frameRectTransform->Height(), target, step));

    if (dialogCanvasGroup->alpha != 0) UpdateTips();
}

void TitleDialogBubble::UpdateTips() const {
    float& alpha = clickTipsImage->color.a;
    // The hint fades in gradually but vanishes at once.
    alpha = _tipsShown ? Lerp(alpha, 1.0f, Clamp01(kTipsFadeSpeed * DeltaTime())) : 0;
    if (alpha <= 0) return;

    // The absolute sine makes a hop: at 0 the image is on the ground and squashed to 0.65 of its
    // height, at 1 it is at the top and at full height.
    const float bounce = std::abs(std::sin(GameTime() * clickTipsFloatSpeed));
    clickTipsImage->GetRect().anchoredPosition = {0, bounce * clickTipsFloatHeight};
    clickTipsImage->GetObject().scale.y = Lerp(kTipsSquash, 1.0f, bounce);
}

void TitleDialogBubble::PlayText(std::string_view content) {
    Show();
    _tipsShown = false;
    // Newlines are trimmed before the line is wrapped, since behind the closing tag they would no
    // longer be at its end.
    const std::string line = fmt::format("<color=#294C57>{}</color>", TrimEnd(content, "\n"));
    performTextDisplay->PlayText(PerformCodeParser::Parse(line));
    GetRect().RebuildLayout();
}

void TitleDialogBubble::Show() {
    if (_show) return;
    _show = true;
    // A fade left over from Hide would pull the alpha back to 0.
    _fade.Cancel();
    dialogCanvasGroup->alpha = 1;
    dialogCanvasGroup->blocksInput = true;

    Object& frame = frameRectTransform->GetObject();
    frame.scale = Vec3(kShowScale);
    _scaleTween.Cancel();
    _scaleTween = TweenScale(frame, 1, kShowTime).Ease(Ease::OutCubic);
}

void TitleDialogBubble::Hide() {
    if (!_show) return;
    _show = _tipsShown = false;
    bubbleText->SetText("");

    _scaleTween.Cancel();
    _scaleTween = TweenScale(frameRectTransform->GetObject(), kHideScale, kHideTime).Ease(Ease::InCubic);
    // Input stays blocked until the shrinking is over. Taps that reach the click area before that
    // are dropped, because _show is already false.
    _scaleTween.OnComplete([this] { dialogCanvasGroup->blocksInput = false; });
    _fade = TweenAlpha(dialogCanvasGroup, 0, kFadeTime).Ease(Ease::InCubic);
}

void TitleDialogClickArea::Describe(Schema<TitleDialogClickArea>& schema) {
    schema.Extends<Widget>()
        .Field("bubble", &TitleDialogClickArea::bubble)
        .Event("onValidClick", &TitleDialogClickArea::onValidClick);
}

void TitleDialogClickArea::OnPointerClick(const PointerEvent&) {
    if (bubble->ShowState()) onValidClick.Raise();
}

}  // namespace Quorvel
