/*
 * Pops a hint in and out by tweening its scale and alpha together. _state makes a second Show or
 * Hide do nothing, and allowShow gates Show alone, so a visible hint can still be hidden.
 */
#include "game/quest_ui/qv_tutorial_popup.h"

#include "engine/ui/canvas.h"

namespace Quorvel {
namespace {

constexpr float kShowTime = 0.35f;
constexpr float kHideTime = 0.22f;

}  // namespace

void QVTutorialPopup::Describe(Schema<QVTutorialPopup>& schema) {
    schema.Needs<CanvasGroup>()
        .Field("allowShow", &QVTutorialPopup::allowShow)
        .Event("onShow", &QVTutorialPopup::onShow)
        .Operation("Show", &QVTutorialPopup::Show)
        .Operation("Hide", &QVTutorialPopup::Hide)
        .Operation("DisallowShow", &QVTutorialPopup::DisallowShow);
}

void QVTutorialPopup::Show() {
    if (_state || !allowShow) return;
    Pop(Vec3(1), Ease::OutBack, 1, Ease::OutCubic, kShowTime);
    // Set before the event, so that a handler of onShow can already call Hide.
    _state = true;
    onShow.Raise();
}

void QVTutorialPopup::Hide() {
    if (!_state) return;
    Pop(_startScale, Ease::InBack, 0, Ease::InCubic, kHideTime);
    _state = false;
}

void QVTutorialPopup::DisallowShow() {
    // Turned off ahead of the hiding; from here on Show returns early.
    allowShow = false;
    Hide();
}

void QVTutorialPopup::Pop(Vec3 scale, Ease scaleEase, float alpha, Ease alphaEase, float seconds) {
    // Both tweens are dropped, so a hint reversed halfway is not pulled two ways.
    _scaling.Cancel();
    _fading.Cancel();
    _scaling = TweenScale(GetObject(), scale, seconds).Ease(scaleEase);
    _fading = TweenAlpha(Get<CanvasGroup>(), alpha, seconds).Ease(alphaEase);
}

}  // namespace Quorvel
