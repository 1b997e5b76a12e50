/*
 * Carries out scene jumps one after another behind a fading image. Each JumpTo starts its own
 * routine, and the image's enabled state tells the routines whether a jump is under way. A jump
 * fades out, loads the scene while the screen is covered, uncovers it, runs the callback and
 * brings the sound back.
 */
#include "game/ui/scene_jump_overlay.h"

#include "engine/scene/scenes.h"
#include "game/ui/game_settings_ui.h"
#include "game/ui/pause_menu.h"

namespace Quorvel {
namespace {

constexpr float kUnmuteTime = 0.01f;

}  // namespace

void SceneJumpOverlay::Describe(Schema<SceneJumpOverlay>& schema) {
    schema.Needs<Image>()
        .Field("tweenTime", &SceneJumpOverlay::tweenTime)
        .Field("delayTime", &SceneJumpOverlay::delayTime)
        .Field("defaultSnapshot", &SceneJumpOverlay::defaultSnapshot)
        .Field("muteSnapshot", &SceneJumpOverlay::muteSnapshot);
}

void SceneJumpOverlay::Awake() {
    Instance = this;
    _image = Get<Image>();
    _image->SetEnabled(false);
}

void SceneJumpOverlay::JumpTo(std::string_view sceneName, std::function<void()> callback) {
    StartRoutine(Jump(std::string(sceneName), std::move(callback)));
}

Routine SceneJumpOverlay::Jump(std::string sceneName, std::function<void()> callback) {
    const auto jumping = [this] { return _image->IsEnabled(); };
    // Nothing may wait between this check and enabling the image, or two jumps could both find the
    // overlay free.
    co_await While(jumping);

    _image->SetEnabled(true);
    _image->SetAlpha(0);
    muteSnapshot.TransitionTo(tweenTime);
    const Tween fade = TweenAlpha(_image, 1, tweenTime).RealTime();
    co_await While(fade);
    co_await LoadTargetScene(std::move(sceneName));

    // Uncovers the new scene and also lets the next waiting jump begin.
    _image->SetEnabled(false);
    if (callback) Guard(callback);
    defaultSnapshot.TransitionTo(kUnmuteTime);
}

Routine SceneJumpOverlay::LoadTargetScene(std::string sceneName) {
    // Loading starts only after the fade, so with the default times Force comes about 0.8 + 0.6 =
    // 1.4 s into the jump, plus these two frames.
    co_await Frames(2);
    const Ref<SceneLoad> load = Scenes::Get().LoadHeld(this, sceneName);
    co_await RealSeconds(delayTime);
    load->Force();
    co_await NextFrame();
}

void JumpToTitleMenu(std::function<void()> callback) {
    // The wrapper is never empty, so the caller's own callback needs its check inside.
    SceneJumpOverlay::Instance->JumpTo("TitleMenu", [callback = std::move(callback)] {
        GameSettingsUI::Instance->HideImmediately();
        PauseMenu::Instance->CloseAfterJump();
        if (callback) callback();
    });
}

}  // namespace Quorvel
