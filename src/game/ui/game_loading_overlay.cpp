#include "game/ui/game_loading_overlay.h"

namespace Quorvel {

void GameLoadingOverlay::Describe(Schema<GameLoadingOverlay>& schema) {
    schema.Needs<Canvas>()
        .Needs<CanvasGroup>()
        .Field("tweenTime", &GameLoadingOverlay::tweenTime)
        .Field("rotation", &GameLoadingOverlay::rotation);
}

void GameLoadingOverlay::Awake() {
    Instance = this;
    _canvas = Get<Canvas>();
    _canvasGroup = Get<CanvasGroup>();
    _canvasGroup->alpha = 0;
    Switch(false);
}

void GameLoadingOverlay::AddLoadingCount() {
    if (!_loadingCount.Raise()) return;
    Switch(true);
    _canvasGroup->blocksInput = true;
    FadeTo(1);
}

void GameLoadingOverlay::ReduceLoadingCount() {
    if (!_loadingCount.Lower()) return;

    // While the game is paused the fade stands still, and the player must be able to reach the pause menu.
    _canvasGroup->blocksInput = false;
    FadeTo(0).OnComplete([this] { Switch(false); });
}

void GameLoadingOverlay::Switch(bool on) {
    _canvas->SetEnabled(on);
    rotation->SetEnabled(on);
}

Tween GameLoadingOverlay::FadeTo(float alpha) {
    _fade.Cancel();
    return _fade = TweenAlpha(_canvasGroup, alpha, tweenTime);
}

}  // namespace Quorvel
