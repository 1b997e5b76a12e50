#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/prelude.h"
#include "game/ui/link.h"

namespace Quorvel {

/// The menu that any scene can open. It runs in real time, and the scene below stays until it has closed.
class PauseMenu : public Behaviour {
public:
    static inline Ref<PauseMenu> Instance;

    /// Raised when the menu opens, and when it has closed. The two always come in pairs.
    static inline Event<> OnPause;
    static inline Event<> OnUnpause;

    static void Describe(Schema<PauseMenu>& schema);

    void Show();
    void Hide();

    /// Raises nothing: the game stays paused.
    void HideImmediately();

    /// Hides a shown menu at once, and ends the pause.
    void CloseAfterJump();

    void TryBackToTitleScreen();
    void HandleWIPFunction() const;
    void OpenPrivacyLink() const { privacyLink.Open(); }

    /// Fades to black and into the scene, closes the menu, and runs `callback` if there is one.
    /// During another such jump it does nothing.
    void JumpToScene(std::string_view sceneName, std::function<void()> callback);

    Link privacyLink;
    float jumpTweenTime = 1;
    float jumpDelay = 0.85f;  ///< How long the screen stays black.
    Ref<CanvasGroup> mainCanvasGroup;
    Ref<Rect> studentCard;
    Ref<Rect> lowerBackground;
    Ref<Image> jumpOverlay;
    Ref<Text> versionAndSaveText;
    Ref<Text> nicknameText;
    MixerSnapshot defaultSnapshot;
    MixerSnapshot muteSnapshot;
    SoundName showSound;

private:
    void Awake() override;

    void SetPaused(bool paused);
    void StopAnimating();
    Tween SlideDown(Ref<Rect> panel, float restingY, float distance, float seconds);
    void UpdateImageAlpha(float alpha) { _image->color = _imageColor.Faded(alpha); }
    Routine IntervalUpdateVersionAndSave();
    Routine DelayJumpToScene(std::string sceneName, std::function<void()> callback);

    Ref<Canvas> _canvas;
    Ref<Image> _image;
    Color _imageColor;
    float _studentCardPos = 0;
    float _lowerBackgroundPos = 0;
    bool _show = false;
    bool _paused = false;  ///< Also while the menu is hiding.
    std::vector<Tween> _tweens;
    RoutineHandle _versionAndSaveRoutine;
    RoutineHandle _jump;
};

/// Makes the button on its object open the pause menu.
class PauseMenuOpenButton : public Component {
public:
    static void Describe(Schema<PauseMenuOpenButton>& schema);

private:
    void Start() override;
};

}  // namespace Quorvel
