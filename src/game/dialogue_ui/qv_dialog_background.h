#pragma once

#include "engine/ui/canvas.h"
#include "game/prelude.h"

namespace Quorvel {

/// The backdrop of the radio window. Enabled, it fades in while its two rings close in; disabled, it does the reverse.
class QVDialogBackground : public Behaviour {
public:
    static void Describe(Schema<QVDialogBackground>& schema);

    float transitionTime = 0.5f;
    Ref<Object> ringATransform;
    Ref<Object> ringBTransform;
    Ease enterEase = Ease::OutQuart;
    Ease exitEase = Ease::InQuart;

private:
    void Awake() override { _canvasGroup = Get<CanvasGroup>(); }
    void OnEnable() override { Transition(0, 1, enterEase); }
    void OnDisable() override { Transition(1, 0, exitEase); }

    void Transition(float from, float to, Ease ease);
    void SetPresence(float presence);

    Ref<CanvasGroup> _canvasGroup;
    Tween _transition;
};

}  // namespace Quorvel
