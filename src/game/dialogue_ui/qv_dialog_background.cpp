/*
 * Fades a canvas group and scales two rings from one presence value between 0 and 1. Transition
 * tweens that value, and each step goes through SetPresence, which keeps the fade and both rings
 * in step.
 */
#include "game/dialogue_ui/qv_dialog_background.h"

namespace Quorvel {
namespace {

/// How a ring closes in: from which scale, and how much later than the fade.
struct RingMotion {
    // With a lag of 0.1, the ring stays at startScale until presence passes 0.1 / 1.1, about 0.09,
    // and still reaches scale 1 exactly at presence 1. Halfway, ring B stands at 1.4 - 0.4 * 0.45
    // = 1.22.
    Vec3 ScaleAt(float presence) const { return Vec3(Lerp(startScale, 1.0f, Clamp01((1 + lag) * presence - lag))); }

    float startScale;
    float lag;
};

constexpr RingMotion kRingA{1.3f, 0.05f};
constexpr RingMotion kRingB{1.4f, 0.1f};

}  // namespace

void QVDialogBackground::Describe(Schema<QVDialogBackground>& schema) {
    schema.Needs<CanvasGroup>()
        .Field("transitionTime", &QVDialogBackground::transitionTime)
        .Field("ringATransform", &QVDialogBackground::ringATransform)
        .Field("ringBTransform", &QVDialogBackground::ringBTransform)
        .Field("enterEase", &QVDialogBackground::enterEase)
        .Field("exitEase", &QVDialogBackground::exitEase);
}

void QVDialogBackground::Transition(float from, float to, Ease ease) {
    // Otherwise two tweens would write the same alpha and scales.
    _transition.Cancel();
    _transition = TweenValue(from, to, transitionTime, &QVDialogBackground::SetPresence).Ease(ease);
}

void QVDialogBackground::SetPresence(float presence) {
    _canvasGroup->alpha = presence;
    ringATransform->scale = kRingA.ScaleAt(presence);
    ringBTransform->scale = kRingB.ScaleAt(presence);
}

}  // namespace Quorvel
