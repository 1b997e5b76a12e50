#pragma once

#include <string_view>

#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace Quorvel {

/// The toast: one line that pops in, stays a moment and fades, in real time. A new one replaces the last.
class GamePopup : public Behaviour {
public:
    static inline Ref<GamePopup> Instance;

    static void Describe(Schema<GamePopup>& schema);

    static void Show(std::string_view content) { Instance->ShowPopup(content); }
    void ShowPopup(std::string_view content);

    float stayTime = 1.75f;  ///< From the call to the start of the fade.
    float tweenInTime = 0.4f;
    float tweenOutTime = 0.25f;
    Ref<Text> text;
    SoundName showSound;

private:
    void Awake() override;

    void TweenTo(float scale, float alpha, float seconds, Ease ease);
    Routine HideLater();

    Ref<CanvasGroup> _canvasGroup;
    Tween _scaleTween;
    Tween _alphaTween;
    RoutineHandle _hideRoutine;
};

/// Lets a scene file raise a toast.
class GamePopupBus : public Component {
public:
    static void Describe(Schema<GamePopupBus>& schema);

    void Show(std::string_view content) const { GamePopup::Show(content); }

    /// Shows the string "Items/Get/" + `itemId`.
    void ShowGetItem(std::string_view itemId) const;
};

}  // namespace Quorvel
