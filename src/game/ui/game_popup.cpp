/*
 * Shows a short message by restarting one pair of tweens and one timer, so a new message takes
 * over whatever state the last one left. GamePopupBus holds no state and passes its text on to the
 * shared GamePopup.
 */
#include "game/ui/game_popup.h"

#include "engine/assets/localized_string.h"

namespace Quorvel {
namespace {

constexpr float kHiddenScale = 0.9f;

}  // namespace

void GamePopup::Describe(Schema<GamePopup>& schema) {
    schema.Needs<CanvasGroup>()
        .Field("stayTime", &GamePopup::stayTime)
        .Field("tweenInTime", &GamePopup::tweenInTime)
        .Field("tweenOutTime", &GamePopup::tweenOutTime)
        .Field("text", &GamePopup::text)
        .Field("showSound", &GamePopup::showSound);
}

void GamePopup::Awake() {
    Instance = this;
    _canvasGroup = Get<CanvasGroup>();
}

void GamePopup::ShowPopup(std::string_view content) {
    text->SetText(content);
    Audio::Get().Play(this, showSound);

    GetObject().scale = Vec3(kHiddenScale);
    _canvasGroup->alpha = 0;
    TweenTo(1, 1, tweenInTime, Ease::OutBack);
    // Replaces the earlier timer, which would fade the new message too soon. A message at 0
    // seconds would fade at 1.75, and a second one at 1 second moves that to 2.75.
    StartRoutine(_hideRoutine, HideLater());
}

Routine GamePopup::HideLater() {
    co_await RealSeconds(stayTime);
    TweenTo(kHiddenScale, 0, tweenOutTime, Ease::OutCubic);
}

void GamePopup::TweenTo(float scale, float alpha, float seconds, Ease ease) {
    // Popping in and fading out drive the same scale and alpha, so the earlier pair has to stop
    // first.
    _scaleTween.Cancel();
    _alphaTween.Cancel();
    _scaleTween = TweenScale(GetObject(), scale, seconds).Ease(ease).RealTime();
    _alphaTween = TweenAlpha(_canvasGroup, alpha, seconds).Ease(ease).RealTime();
}

void GamePopupBus::Describe(Schema<GamePopupBus>& schema) {
    schema.Operation("Show", &GamePopupBus::Show).Operation("ShowGetItem", &GamePopupBus::ShowGetItem);
}

void GamePopupBus::ShowGetItem(std::string_view itemId) const {
    Show(LocalizedString("Items", fmt::format("Get/{}", itemId)).Resolve());
}

}  // namespace Quorvel
