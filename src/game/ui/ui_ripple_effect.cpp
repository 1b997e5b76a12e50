/*
 * Starts a ripple on enabling and repeats it until disabled: a routine puts the graphic at the
 * start of the ripple, lets a tween drive its scale and colour, then waits out the tween and the
 * pause.
 */
#include "game/ui/ui_ripple_effect.h"

namespace Quorvel {

void UIRippleEffect::Describe(Schema<UIRippleEffect>& schema) {
    schema.Field("tweenTime", &UIRippleEffect::tweenTime)
        .Field("tweenType", &UIRippleEffect::tweenType)
        .Field("waitTime", &UIRippleEffect::waitTime)
        .Required("colorGradient", &UIRippleEffect::colorGradient)
        .Field("startScaleMultiplier", &UIRippleEffect::startScaleMultiplier)
        .Field("endScaleMultiplier", &UIRippleEffect::endScaleMultiplier);
}

void UIRippleEffect::Awake() {
    _graphic = Get<Graphic>();
    // Ripples are scaled from this, not from the current scale, so the size does not drift.
    _startScale = GetObject().scale;
}

void UIRippleEffect::OnDisable() {
    _ripples.Stop();
    // The tween runs apart from the routine, and would go on changing the graphic.
    _tween.Cancel();
}

Routine UIRippleEffect::PlayRippleEffect() {
    while (true) {
        UpdateRipple(0);
        _tween = TweenValue(0, 1, tweenTime, &UIRippleEffect::UpdateRipple).Ease(tweenType);
        co_await Seconds(tweenTime + waitTime);
    }
}

void UIRippleEffect::UpdateRipple(float progress) {
    GetObject().scale = _startScale * Lerp(startScaleMultiplier, endScaleMultiplier, Clamp01(progress));
    _graphic->rendererColor = colorGradient.Evaluate(progress);
}

}  // namespace Quorvel
