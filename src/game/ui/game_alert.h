#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace Quorvel {

/// The game's one modal dialog, with one button or two. It runs in real time. Its texts are rich text, and an empty
/// button text stands for the default. Opening it while it is shown replaces the question, whose callbacks are dropped.
class GameAlert : public Behaviour {
public:
    /// Answers a button, and says whether the dialog closes. Without one, it does.
    using Callback = std::function<bool()>;

    static inline Ref<GameAlert> Instance;

    static void Describe(Schema<GameAlert>& schema);

    static void Alert(std::string_view title, std::string_view content, std::string_view buttonText = {},
                      Callback callback = {});
    static void Confirm(std::string_view title, std::string_view content, std::string_view confirmText = {},
                        std::string_view cancelText = {}, Callback confirmCallback = {}, Callback cancelCallback = {});

    /// News that the player must not miss. It waits until the dialog is free, and comes back if it is replaced.
    static void Notice(std::string_view title, std::string_view content);

    void ShowAlert(std::string_view title, std::string_view content, std::string_view buttonText, Callback callback);
    void ShowConfirm(std::string_view title, std::string_view content, std::string_view confirmText,
                     std::string_view cancelText, Callback confirmCallback, Callback cancelCallback);
    bool IsShown() const { return _canvas->IsEnabled(); }

    void HandleConfirm() { _state = ActionState::Confirm; }
    void HandleCancel() { _state = ActionState::Cancel; }

    Ref<Text> titleText;
    Ref<Text> contentText;
    Ref<Text> buttonAText;
    Ref<Text> buttonBText;
    Ref<Object> buttonBObject;
    Ref<Rect> panelTransform;
    Ref<CanvasGroup> contentCanvasGroup;
    Ref<ScrollView> scrollRect;
    std::string defaultAlertButtonText = "确定";
    std::string defaultConfirmButtonText = "确定";
    std::string defaultCancelButtonText = "取消";
    float tweenTime = 0.4f;
    SoundName showSound;

private:
    enum class ActionState { Wait, Confirm, Cancel };

    struct News {
        std::string title;
        std::string content;
    };

    void Awake() override;

    void Open(std::string_view title, std::string_view content, Callback confirmCallback, Callback cancelCallback);
    void Show();
    void Hide();
    void UpdateImageAlpha(float alpha) { _backgroundImage->color = _backgroundColor.Faded(alpha); }
    Routine WaitForAction(Callback confirmCallback, Callback cancelCallback);
    Routine TellNews();

    Ref<Canvas> _canvas;
    Ref<Image> _backgroundImage;
    Color _backgroundColor;
    Vec2 _panelSize;
    ActionState _state = ActionState::Wait;
    int _questions = 0;
    RoutineHandle _waiting;
    std::array<Tween, 3> _showTweens;
    std::deque<News> _news;
    RoutineHandle _telling;
};

}  // namespace Quorvel
