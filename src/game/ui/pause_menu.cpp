/*
 * Fades a pause menu in and out, and can fade over to another scene. Show and Hide flip `_show`,
 * which turns repeated calls away, then drop the running animations and start a new set of tweens.
 * The pause is a state of its own: it begins in Show, but ends only when the background has faded
 * out or a jump closes the menu. Awake has to come first, as it stores the positions and the
 * colour that the animations work from.
 */
#include "game/ui/pause_menu.h"

#include "engine/core/application.h"
#include "engine/scene/scenes.h"
#include "engine/text/rich_text.h"
#include "engine/ui/selectable.h"
#include "game/platform/tap_manager.h"
#include "game/save/meta_store.h"
#include "game/ui/game_alert.h"

namespace Quorvel {
namespace {

constexpr float kBackgroundAlpha = 0.882f;
constexpr float kFadeTime = 0.4f;
constexpr float kStagger = 0.3f;  ///< Between the background's fade and the content's.
constexpr float kCardDrop = 90;
constexpr float kCardDropTime = 0.45f;
constexpr float kPanelDrop = 60;
constexpr float kRefreshInterval = 60;
constexpr float kUnmuteTime = 0.01f;

}  // namespace

void PauseMenu::Describe(Schema<PauseMenu>& schema) {
    schema.Needs<Canvas>()
        .Needs<Image>()
        .Required("privacyLink", &PauseMenu::privacyLink)
        .Field("jumpTweenTime", &PauseMenu::jumpTweenTime)
        .Field("jumpDelay", &PauseMenu::jumpDelay)
        .Field("mainCanvasGroup", &PauseMenu::mainCanvasGroup)
        .Field("studentCard", &PauseMenu::studentCard)
        .Field("lowerBackground", &PauseMenu::lowerBackground)
        .Field("jumpOverlay", &PauseMenu::jumpOverlay)
        .Field("versionAndSaveText", &PauseMenu::versionAndSaveText)
        .Field("nicknameText", &PauseMenu::nicknameText)
        .Field("defaultSnapshot", &PauseMenu::defaultSnapshot)
        .Field("muteSnapshot", &PauseMenu::muteSnapshot)
        .Field("showSound", &PauseMenu::showSound)
        .Operation("Hide", &PauseMenu::Hide)
        .Operation("TryBackToTitleScreen", &PauseMenu::TryBackToTitleScreen)
        .Operation("HandleWIPFunction", &PauseMenu::HandleWIPFunction)
        .Operation("OpenPrivacyLink", &PauseMenu::OpenPrivacyLink);
}

void PauseMenu::Awake() {
    Instance = this;
    _canvas = Get<Canvas>();
    _canvas->SetEnabled(false);
    _image = Get<Image>();
    _imageColor = _image->color;
    // Read once, before a slide can move the panels. Read in Show, a panel caught halfway would
    // take that place as its resting one.
    _studentCardPos = studentCard->Y();
    _lowerBackgroundPos = lowerBackground->Y();
}

void PauseMenu::Show() {
    if (std::exchange(_show, true)) return;
    // A closing fade has to go first: its end would switch the canvas off and lift the pause under
    // the reopened menu.
    StopAnimating();
    _canvas->SetEnabled(true);
    mainCanvasGroup->alpha = 0;
    // Literal keeps markup characters in a nickname from being read as rich text.
    nicknameText->SetText(Literal(TapManager::Instance->Nickname()));
    StartRoutine(_versionAndSaveRoutine, IntervalUpdateVersionAndSave());
    // If the menu was still fading out, the pause never ended, and this raises no second OnPause.
    SetPaused(true);
    Audio::Get().Play(this, showSound);

    UpdateImageAlpha(0);
    // StopAnimating has turned input off. It comes back once the content is fully in, about 0.7 s
    // after opening.
    const auto takeInput = [this] { mainCanvasGroup->blocksInput = true; };
    _tweens = {TweenValue(0, kBackgroundAlpha, kFadeTime, &PauseMenu::UpdateImageAlpha).RealTime(),
               TweenAlpha(mainCanvasGroup, 1, kFadeTime).Delay(kStagger).RealTime().OnComplete(takeInput),
               SlideDown(studentCard, _studentCardPos, kCardDrop, kCardDropTime),
               SlideDown(lowerBackground, _lowerBackgroundPos, kPanelDrop, kFadeTime)};
}

void PauseMenu::Hide() {
    if (!std::exchange(_show, false)) return;
    StopAnimating();

    // A Tween is a handle, so the options set below reach the same tween that `_tweens` keeps for
    // cancelling.
    const Tween clear = TweenValue(kBackgroundAlpha, 0, kFadeTime, &PauseMenu::UpdateImageAlpha);
    clear.Delay(kStagger).RealTime().OnComplete([this] {
        _canvas->SetEnabled(false);
        SetPaused(false);
    });
    _tweens = {TweenAlpha(mainCanvasGroup, 0, kFadeTime).RealTime(), clear};
}

// Leaves `_paused` set, so a Show after this continues the same pause without another OnPause.
void PauseMenu::HideImmediately() {
    if (!std::exchange(_show, false)) return;
    StopAnimating();
    mainCanvasGroup->alpha = 0;
    UpdateImageAlpha(0);
    _canvas->SetEnabled(false);
}

void PauseMenu::CloseAfterJump() {
    // A menu that is already fading out is left alone, since the end of that fade lifts the pause.
    if (!_show) return;
    HideImmediately();
    SetPaused(false);
}

void PauseMenu::SetPaused(bool paused) {
    // Only a change gets through, which keeps the two events in pairs however often this is
    // called.
    if (std::exchange(_paused, paused) == paused) return;
    Scenes::Get().HoldLoads(this, paused);
    (paused ? OnPause : OnUnpause).Raise();
}

void PauseMenu::StopAnimating() {
    for (const Tween& tween : _tweens) tween.Cancel();
    _versionAndSaveRoutine.Stop();
    mainCanvasGroup->blocksInput = false;
}

Tween PauseMenu::SlideDown(Ref<Rect> panel, float restingY, float distance, float seconds) {
    // Moved at once, before the delay, so that the panel does not wait at its resting place and
    // then jump.
    panel->SetY(restingY + distance);
    const Tween slide = TweenProperty(panel, &Rect::Y, &Rect::SetY, restingY, seconds);
    return slide.Delay(kStagger).Ease(Ease::OutCubic).RealTime();
}

Routine PauseMenu::IntervalUpdateVersionAndSave() {
    // Has no end of its own: StopAnimating stops it through its handle.
    while (true) {
        versionAndSaveText->SetText(fmt::format("Ver.{}<br>游戏上次保存于{}", Application::Get().Version(),
                                                MetaStore::Instance->GetLastSaveTimeString()));
        co_await RealSeconds(kRefreshInterval);
    }
}

void PauseMenu::TryBackToTitleScreen() {
    const std::string question =
        fmt::format("确定要返回标题画面吗？<br>任何未保存的进度将丢失。<br><br><alpha=#aa>游戏上次保存于{}。",
                    MetaStore::Instance->GetLastSaveTimeString());
    GameAlert::Confirm("返回标题画面", question, {}, {}, [this] {
        JumpToScene("TitleMenu", nullptr);
        return true;
    });
}

void PauseMenu::HandleWIPFunction() const {
    GameAlert::Alert("该功能仍在开发中", "该功能目前仍在开发中<br>将于正式上线版本中提供。");
}

void PauseMenu::JumpToScene(std::string_view sceneName, std::function<void()> callback) {
    // The name is copied because the routine outlives this call, and the viewed characters may
    // not.
    if (!_jump.IsRunning()) StartRoutine(_jump, DelayJumpToScene(std::string(sceneName), std::move(callback)));
}

Routine PauseMenu::DelayJumpToScene(std::string sceneName, std::function<void()> callback) {
    muteSnapshot.TransitionTo(jumpTweenTime);
    jumpOverlay->pointerTarget = true;
    const Tween fade = TweenAlpha(jumpOverlay, 1, jumpTweenTime).RealTime();
    // The load begins while the fade is still running. With the default times, Force follows about
    // 1 + 0.85 = 1.85 s after the start.
    co_await Frames(2);

    const Ref<SceneLoad> load = Scenes::Get().LoadHeld(this, sceneName);
    co_await While(fade);
    co_await RealSeconds(jumpDelay);
    load->Force();
    co_await NextFrame();

    jumpOverlay->SetAlpha(0);
    jumpOverlay->pointerTarget = false;
    defaultSnapshot.TransitionTo(kUnmuteTime);
    // Closing comes after the load, so the pause covers the whole jump and is over when the
    // callback runs.
    CloseAfterJump();
    if (callback) callback();
}

void PauseMenuOpenButton::Describe(Schema<PauseMenuOpenButton>& schema) {
    schema.Needs<Button>();
}

void PauseMenuOpenButton::Start() {
    // Instance is looked up at the click, so the button may start before the menu has awoken.
    Get<Button>()->onClick.Add(this, [] { PauseMenu::Instance->Show(); });
}

}  // namespace Quorvel
