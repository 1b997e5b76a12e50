/*
 * Slides a badge in and out and turns its icon for as long as someone wants it shown. Callers pair
 * AddShowCount with ReduceShowCount; with two adds and one reduce the count is 1 and the badge
 * stays. Only the first add and the last reduce start a slide.
 */
#include "game/ui/saving_indicator.h"

namespace Quorvel {

void SavingIndicator::Describe(Schema<SavingIndicator>& schema) {
    schema.Needs<CanvasGroup>()
        .Field("offsetX", &SavingIndicator::offsetX)
        .Field("tweenTime", &SavingIndicator::tweenTime)
        .Field("rotationSpeed", &SavingIndicator::rotationSpeed)
        .Field("iconTransform", &SavingIndicator::iconTransform);
}

void SavingIndicator::Awake() {
    Instance = this;
    _canvasGroup = Get<CanvasGroup>();
    _rect = Get<Rect>();
    _canvasGroup->alpha = 0;
    _rect->SetX(offsetX);
}

void SavingIndicator::Update() {
    if (_turning) iconTransform->GetObject().Rotate({0, 0, rotationSpeed * RealDeltaTime()});
}

void SavingIndicator::AddShowCount() {
    if (!_showCount.Raise()) return;
    SlideTo(0, 1);
    _turning = true;
}

void SavingIndicator::ReduceShowCount() {
    if (!_showCount.Lower()) return;
    // The icon keeps turning until the badge is out of sight, and only then goes back to its
    // upright start.
    SlideTo(offsetX, 0).OnComplete([this] {
        _turning = false;
        iconTransform->GetObject().SetAngle(0);
    });
}

Tween SavingIndicator::SlideTo(float x, float alpha) {
    // Both old tweens go first, so that a hide cut short by a new show cannot stop the icon later.
    _alphaTween.Cancel();
    _moveTween.Cancel();
    _alphaTween = TweenAlpha(_canvasGroup, alpha, tweenTime).Ease(Ease::OutCubic).RealTime();
    _moveTween = TweenProperty(_rect, &Rect::X, &Rect::SetX, x, tweenTime).Ease(Ease::OutCubic).RealTime();
    return _moveTween;
}

}  // namespace Quorvel
