/*
 * Shows the current settings and account in a screen that fades over the scene, and passes changes
 * of its controls to `GameSettings`. Show, Hide and HideImmediately all go through Switch, which
 * turns down a repeated request and stops the tweens of the opposite direction. UpdateUIState
 * copies the other way, from the settings to the controls, without setting off their handlers. The
 * two resets ask through GameAlert, whose callbacks return whether the dialog may close.
 */
#include "game/ui/game_settings_ui.h"

#include <cmath>

#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "engine/text/rich_text.h"
#include "game/platform/tap_manager.h"
#include "game/save/data_store_manager.h"
#include "game/save/game_settings.h"
#include "game/save/meta_store.h"
#include "game/ui/game_alert.h"
#include "game/ui/game_loading_overlay.h"
#include "game/ui/game_popup.h"
#include "game/ui/scene_jump_overlay.h"
#include "game/ui/toggle_swapper.h"

namespace Quorvel {
namespace {

// Render scale gained per slider step: step 3 stands for the minimum plus 0.375.
constexpr float kRenderScaleStep = 0.125f;
constexpr float kResetWait = 1.7f;

// Sets the toggle without running its handlers, so a refresh does not write the setting back. The
// ToggleSwapper is therefore refreshed by hand, and has to be on the same object as the toggle.
void ShowSwitch(Toggle& toggle, bool on) {
    toggle.SetIsOnWithoutNotify(on);
    toggle.Get<ToggleSwapper>()->UpdateVisualElements();
}

/// False if the save is still there, of which the player has been told.
bool ResetProgress() {
    if (!DataStoreManager::Instance->DeleteSavingFile()) return false;
    DataStoreManager::Instance->Load();
    return true;
}

}  // namespace

void GameSettingsUI::Describe(Schema<GameSettingsUI>& schema) {
    schema.Needs<Canvas>()
        .Needs<Image>()
        .Field("tweenTime", &GameSettingsUI::tweenTime)
        .Field("contentScale", &GameSettingsUI::contentScale)
        .Field("contentTransform", &GameSettingsUI::contentTransform)
        .Field("scrollRect", &GameSettingsUI::scrollRect)
        .Field("soundtrackVolume", &GameSettingsUI::soundtrackVolume)
        .Field("sfxVolume", &GameSettingsUI::sfxVolume)
        .Field("renderScale", &GameSettingsUI::renderScale)
        .Field("fixJoystick", &GameSettingsUI::fixJoystick)
        .Field("highFrameRate", &GameSettingsUI::highFrameRate)
        .Field("postProcessing", &GameSettingsUI::postProcessing)
        .Field("uidText", &GameSettingsUI::uidText)
        .Field("uidFormat", &GameSettingsUI::uidFormat)
        .Field("nicknameText", &GameSettingsUI::nicknameText)
        .Field("nicknameFormat", &GameSettingsUI::nicknameFormat)
        .Field("playTimeText", &GameSettingsUI::playTimeText)
        .Field("playTimeFormat", &GameSettingsUI::playTimeFormat)
        .Field("logoutButton", &GameSettingsUI::logoutButton)
        .Operation("Hide", &GameSettingsUI::Hide)
        .Operation("TryResetGameState", &GameSettingsUI::TryResetGameState)
        .Operation("TryResetToDefault", &GameSettingsUI::TryResetToDefault);
}

void GameSettingsUI::Awake() {
    Instance = this;
    _canvas = Get<Canvas>();
    // The hidden look set up here has to agree with `_show` starting as false, because Switch
    // would turn down a Hide at this point.
    _canvas->SetEnabled(false);
    _backgroundImage = Get<Image>();
    _backgroundColor = _backgroundImage->color;
    _contentCanvasGroup = contentTransform->Get<CanvasGroup>();
    _contentCanvasGroup->alpha = 0;
    _contentCanvasGroup->blocksInput = false;
}

void GameSettingsUI::Start() {
    // The handlers below keep this reference, so `GameSettings::Instance` has to be set before
    // this Start runs.
    const Ref<GameSettings> settings = GameSettings::Instance;
    soundtrackVolume->onValueChanged.Add(this, [=](float value) { settings->SetSoundtrackVolume(value, true); });
    sfxVolume->onValueChanged.Add(this, [=](float value) { settings->SetSFXVolume(value, true); });
    fixJoystick->onValueChanged.Add(this, [=](bool on) { settings->SetFixJoystick(on, true); });
    highFrameRate->onValueChanged.Add(this, [=](bool on) { settings->SetHighFrameRate(on, true); });
    postProcessing->onValueChanged.Add(this, [=](bool on) { settings->SetPostProcessing(on, true); });
    renderScale->onValueChanged.Add(this, [=](float step) {
        settings->SetRenderScale(GameSettings::kMinRenderScale + std::floor(step) * kRenderScaleStep, true, true);
    });
}

void GameSettingsUI::Show() {
    // A second Show would otherwise restart the opening animation of a screen that is already up.
    if (!Switch(true)) return;
    Object& content = contentTransform->GetObject();
    content.scale = Vec3(contentScale);
    UpdateBackgroundAlpha(0);

    // Starts half a tween after the background. With a `tweenTime` of 0.4 the content is in place,
    // and takes input, after 0.6 seconds.
    const Tween grow = TweenScale(content, 1, tweenTime).Delay(tweenTime / 2).Ease(Ease::OutCubic).RealTime();
    _tweens = {TweenValue(0, 1, tweenTime, &GameSettingsUI::UpdateBackgroundAlpha).RealTime(),
               TweenAlpha(_contentCanvasGroup, 1, tweenTime).Delay(tweenTime / 2).Ease(Ease::OutCubic).RealTime(),
               grow.OnComplete([this] { _contentCanvasGroup->blocksInput = true; })};

    _canvas->SetEnabled(true);
    // Settings, account and play time can change while the screen is hidden, so the controls are
    // filled afresh at each opening.
    UpdateUIState();
    scrollRect->SetNormalizedPosition(1);
}

void GameSettingsUI::Hide() {
    if (!Switch(false)) return;
    const Tween clear = TweenValue(1, 0, tweenTime, &GameSettingsUI::UpdateBackgroundAlpha);
    // The canvas goes off with the last tween to end, at 0.6 seconds for a `tweenTime` of 0.4,
    // when the content has been gone for 0.2. A Show before then cancels this tween, which would
    // otherwise switch off the reopened screen.
    _tweens = {clear.Delay(tweenTime / 2).RealTime().OnComplete([this] { _canvas->SetEnabled(false); }),
               TweenAlpha(_contentCanvasGroup, 0, tweenTime).Ease(Ease::OutCubic).RealTime(),
               TweenScale(contentTransform->GetObject(), contentScale, tweenTime).Ease(Ease::OutCubic).RealTime()};
    GameSettings::Instance->DelaySaveToDisk();
}

// Sets the end state itself, since Switch has cancelled the tweens that would lead there. During a
// fade begun by Hide, `_show` is already false, so this returns at once and the fade runs to its
// end.
void GameSettingsUI::HideImmediately() {
    if (!Switch(false)) return;
    UpdateBackgroundAlpha(0);
    _contentCanvasGroup->alpha = 0;
    _canvas->SetEnabled(false);
}

bool GameSettingsUI::Switch(bool show) {
    // Stores the new state and compares the old one in a single step. Past this line the state has
    // really changed, so holding and releasing scene loads stay paired.
    if (std::exchange(_show, show) == show) return false;
    for (const Tween& tween : _tweens) tween.Cancel();
    // Input is off in both directions: a closing screen takes no more presses, and an opening one
    // waits for its tween.
    _contentCanvasGroup->blocksInput = false;
    Scenes::Get().HoldLoads(this, show);
    return true;
}

void GameSettingsUI::UpdateUIState() {
    const GameSettings& settings = *GameSettings::Instance;
    soundtrackVolume->SetValueWithoutNotify(settings.soundtrackVolume);
    sfxVolume->SetValueWithoutNotify(settings.sfxVolume);
    ShowSwitch(*fixJoystick, settings.fixJoystick);
    ShowSwitch(*highFrameRate, settings.highFrameRate);
    ShowSwitch(*postProcessing, settings.postProcessing);
    // The inverse of the slider's handler. Rounding to the nearest step matters, since a stored
    // scale three steps up may divide to just under 3, which cutting off the fraction would show
    // as step 2.
    renderScale->SetValueWithoutNotify(
        std::nearbyint((settings.renderScale - GameSettings::kMinRenderScale) / kRenderScaleStep));

    const TapManager& account = *TapManager::Instance;
    uidText->SetText(Format(uidFormat, Literal(account.ShortId().value_or(""))));
    // Literal keeps characters in a player's name from being read as rich text tags.
    nicknameText->SetText(Format(nicknameFormat, Literal(account.Nickname())));
    playTimeText->SetText(Format(playTimeFormat, MetaStore::Instance->GetFormatPlayTime()));
    logoutButton->SetActive(account.ShortId().has_value());
}

void GameSettingsUI::TryResetToDefault() {
    GameAlert::Confirm("恢复为默认设置", "确定要恢复回默认设置吗？", {}, {}, [this] { return HandleResetToDefault(); });
}

bool GameSettingsUI::HandleResetToDefault() {
    GameSettings::Instance->ResetToDefault();
    // The reset changes the settings behind the open screen, so the controls have to be read
    // again.
    UpdateUIState();
    GamePopup::Show("已恢复为默认设置");
    return true;
}

void GameSettingsUI::TryResetGameState() {
    // Counted afresh here, since a question that another has replaced is never cancelled.
    _confirmResetGameTimes = 0;
    GameAlert::Confirm("重置游戏进度",
                       "<color=#c84447>这是一个危险操作，<br>您需要点击两次确定按钮才能执行。</color><br><br>"
                       "重置游戏进度将【彻底】删除游戏存档，将游戏恢复到初始状态。您确认要重置吗？<br><br>"
                       "这一操作不可撤销。<br><br>您的成就将得到保留。",
                       {}, {}, [this] { return HandleUserConfirmResetGame(); });
}

bool GameSettingsUI::HandleUserConfirmResetGame() {
    // The first press finds 0, leaves 1 and returns false, which keeps the dialog open. The second
    // finds 1, starts the reset and lets the dialog close.
    if (_confirmResetGameTimes++ == 0) {
        GamePopup::Show("您需要再点击一次确定按钮才会重置");
        return false;
    }
    StartRoutine(SlowResetGameState());
    return true;
}

// Resets twice on purpose: once at once, where a failure ends everything before the overlay or the
// jump, and once more through the function handed to the jump.
Routine GameSettingsUI::SlowResetGameState() {
    if (!ResetProgress()) co_return;

    // Raises a count that the line after the wait lowers again, so no exit may come between the
    // two or the overlay would stay.
    GameLoadingOverlay::Instance->AddLoadingCount();
    co_await RealSeconds(kResetWait);
    GameLoadingOverlay::Instance->ReduceLoadingCount();

    // Outside a level the scene runs on below the menus, and may have changed or saved the new game meanwhile.
    JumpToTitleMenu(ResetProgress);
}

}  // namespace Quorvel
