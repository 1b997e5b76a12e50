/*
 * Tweens the alpha of the object's CanvasGroup to 1 or 0. A single tween is kept, and each call
 * cancels the former one before starting its own.
 */
#include "game/ui/canvas_fader.h"

namespace Quorvel {

void CanvasFader::Describe(Schema<CanvasFader>& schema) {
    schema.Needs<CanvasGroup>()
        .Field("fadeInTime", &CanvasFader::fadeInTime)
        .Field("fadeInType", &CanvasFader::fadeInType)
        .Field("fadeOutTime", &CanvasFader::fadeOutTime)
        .Field("fadeOutType", &CanvasFader::fadeOutType)
        .Field("setBlockRaycasts", &CanvasFader::setBlockRaycasts)
        .Operation("FadeIn", &CanvasFader::FadeIn)
        .Operation("FadeOut", &CanvasFader::FadeOut);
}

void CanvasFader::FadeIn() {
    const Ref<CanvasGroup> group = Get<CanvasGroup>();
    if (setBlockRaycasts) group->blocksInput = true;
    // A fade-out still running would pull the alpha the other way and, at its end, switch input
    // off for a group that is meant to be shown.
    _fade.Cancel();
    _fade = TweenAlpha(group, 1, fadeInTime).Ease(fadeInType);
}

void CanvasFader::FadeOut() {
    const Ref<CanvasGroup> group = Get<CanvasGroup>();
    _fade.Cancel();
    _fade = TweenAlpha(group, 0, fadeOutTime).Ease(fadeOutType);
    // Input is released only on completion, so a fade-out that a FadeIn cancels leaves it on.
    if (setBlockRaycasts) _fade.OnComplete([group] { group->blocksInput = false; });
}

}  // namespace Quorvel
