#pragma once

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace Quorvel {

/// The settings screen, with the account and the progress reset. Every change goes straight to `GameSettings`.
/// It runs in real time, and the scene below stays while it is shown.
class GameSettingsUI : public Behaviour {
public:
    static inline Ref<GameSettingsUI> Instance;

    static void Describe(Schema<GameSettingsUI>& schema);

    void Show();

    /// Also saves the settings, which `HideImmediately` does not.
    void Hide();
    void HideImmediately();

    // Each asks first; the progress reset asks twice.
    void TryResetGameState();
    void TryResetToDefault();

    float tweenTime = 0.4f;
    float contentScale = 0.95f;  ///< Of the content while it is hidden.
    Ref<Rect> contentTransform;  ///< Has a canvas group.
    Ref<ScrollView> scrollRect;

    Ref<Slider> soundtrackVolume;
    Ref<Slider> sfxVolume;
    Ref<Slider> renderScale;  ///< In whole steps from 0 to 4.
    Ref<Toggle> fixJoystick;
    Ref<Toggle> highFrameRate;
    Ref<Toggle> postProcessing;

    Ref<Text> uidText;
    std::string uidFormat = "{0}";
    Ref<Text> nicknameText;
    std::string nicknameFormat = "{0}";
    Ref<Text> playTimeText;
    std::string playTimeFormat = "存档游戏时间<pos=200>{0}";
    Ref<Object> logoutButton;  ///< Offered only while somebody is logged in.

private:
    void Awake() override;
    void Start() override;

    /// False if the screen is in that state already.
    bool Switch(bool show);
    void UpdateBackgroundAlpha(float alpha) { _backgroundImage->color = _backgroundColor.Faded(alpha); }
    void UpdateUIState();

    bool HandleResetToDefault();
    bool HandleUserConfirmResetGame();
    Routine SlowResetGameState();

    Ref<Canvas> _canvas;
    Ref<Image> _backgroundImage;
    Color _backgroundColor;
    Ref<CanvasGroup> _contentCanvasGroup;
    std::vector<Tween> _tweens;
    bool _show = false;
    int _confirmResetGameTimes = 0;
};

}  // namespace Quorvel
