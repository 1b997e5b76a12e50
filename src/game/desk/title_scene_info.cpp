/*
 * Drives the bar's height and opacity from a single value, 0 for hidden and 1 for shown. Show and
 * Hide each send that value to its end through SlideTo, and _state makes a repeated call do
 * nothing.
 */
#include "game/desk/title_scene_info.h"

namespace Quorvel {

void TitleSceneInfo::Describe(Schema<TitleSceneInfo>& schema) {
    schema.Field("topBarCanvasGroup", &TitleSceneInfo::topBarCanvasGroup)
        .Field("showDelayTime", &TitleSceneInfo::showDelayTime)
        .Field("showTweenTime", &TitleSceneInfo::showTweenTime)
        .Field("hideTweenTime", &TitleSceneInfo::hideTweenTime)
        .Field("showTweenType", &TitleSceneInfo::showTweenType)
        .Field("hideTweenType", &TitleSceneInfo::hideTweenType)
        .Field("topBarHideHeight", &TitleSceneInfo::topBarHideHeight);
}

void TitleSceneInfo::Awake() {
    // Has to be read before UpdateTweenValue moves the rect away from its resting place.
    _shownY = topBarCanvasGroup->GetRect().Y();
    UpdateTweenValue(0);
    topBarCanvasGroup->blocksInput = false;
}

void TitleSceneInfo::Show() {
    if (_state) return;
    _state = true;
    const auto takeInput = [this] { topBarCanvasGroup->blocksInput = true; };
    SlideTo(1, showTweenTime).Delay(showDelayTime).Ease(showTweenType).OnComplete(takeInput);
}

void TitleSceneInfo::Hide() {
    if (!_state) return;
    _state = false;
    topBarCanvasGroup->blocksInput = false;
    SlideTo(0, hideTweenTime).Ease(hideTweenType);
}

Tween TitleSceneInfo::SlideTo(float shown, float seconds) {
    // Otherwise a Show that is still waiting or sliding would go on after Hide and turn input back
    // on.
    _tween.Cancel();
    // The alpha doubles as the current value, so a Hide at 0.6 runs from 0.6 to 0.
    _tween = TweenValue(topBarCanvasGroup->alpha, shown, seconds, &TitleSceneInfo::UpdateTweenValue);
    return _tween;
}

void TitleSceneInfo::UpdateTweenValue(float shown) {
    topBarCanvasGroup->GetRect().SetY(_shownY + (1 - shown) * topBarHideHeight);
    topBarCanvasGroup->alpha = shown;
}

}  // namespace Quorvel
