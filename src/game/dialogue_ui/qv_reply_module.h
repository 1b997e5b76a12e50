#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "game/prelude.h"
#include "game/ui/transition_button.h"

namespace Quorvel {

/// The buttons with which the player answers on the radio.
class QVReplyModule : public Behaviour {
public:
    static void Describe(Schema<QVReplyModule>& schema);

    /// Only fades the module in: it takes no answer before `SetState`.
    void Show();
    void Hide();

    /// Whether it takes answers. Switching on enables no button; switching off disables them all.
    void SetState(bool state, bool instant);

    /// Enables the first `number` buttons.
    void SetChoiceNumber(int number) const;

    Ref<CanvasGroup> promptCanvasGroup;  ///< Seen while no answer is taken.
    float promptTweenTime = 0.4f;
    std::vector<Ref<TransitionButton>> replyButtons;
    Ref<Toggle> choiceDisplayToggle;
    Ref<CanvasGroup> coreCanvasGroup;  ///< Appears half a fade after the rest.
    float tweenTime = 0.5f;
    Event<int> onChoseChoice;  ///< The index of the button.

private:
    void Start() override;

    Ref<CanvasGroup> _canvasGroup;
    bool _state = true;
    Tween _promptFade;
};

}  // namespace Quorvel
