/*
 * Fades a glow by writing the baseAlpha of the GlowLightSprite beside it, which shows only where
 * that sprite has flickAlpha on. Fade runs the optional fade in, then FadeOutAndFinish the
 * optional fade out, then Finish, each step started by the end of the one before. With both fades
 * off, the whole chain runs within one call.
 */
#include "game/effects/glow_light_fader.h"

namespace Quorvel {

void GlowLightFader::Describe(Schema<GlowLightFader>& schema) {
    schema.Needs<GlowLightSprite>()
        .Field("fadeOnEnable", &GlowLightFader::fadeOnEnable)
        .Field("fadeOnce", &GlowLightFader::fadeOnce)
        .Field("fadeIn", &GlowLightFader::fadeIn)
        .Field("fadeInDelay", &GlowLightFader::fadeInDelay)
        .Field("fadeInTime", &GlowLightFader::fadeInTime)
        .Field("fadeInTween", &GlowLightFader::fadeInTween)
        .Field("fadeOut", &GlowLightFader::fadeOut)
        .Field("fadeOutDelay", &GlowLightFader::fadeOutDelay)
        .Field("fadeOutTime", &GlowLightFader::fadeOutTime)
        .Field("fadeOutTween", &GlowLightFader::fadeOutTween)
        .Field("invokeEvent", &GlowLightFader::invokeEvent)
        .Event("onFadeStart", &GlowLightFader::onFadeStart)
        .Event("onFadeEnd", &GlowLightFader::onFadeEnd)
        .Operation("Fade", &GlowLightFader::Fade);
}

void GlowLightFader::Fade() {
    if (fadeOnce && _faded) return;
    // Marked at the start, so with fadeOnce a call during the first fade is ignored too.
    _faded = true;
    if (invokeEvent) onFadeStart.Raise();

    _tween.Cancel();
    if (!fadeIn) return FadeOutAndFinish();

    // Set at once, so that the glow is already dark during fadeInDelay.
    SetGlowAlpha(0);
    _tween = TweenValue(0, _targetAlpha, fadeInTime, &GlowLightFader::SetGlowAlpha);
    _tween.Delay(fadeInDelay).Ease(fadeInTween).OnComplete([this] { FadeOutAndFinish(); });
}

void GlowLightFader::Awake() {
    _glow = Get<GlowLightSprite>();
    // Read before the first fade, because fades overwrite baseAlpha; after a fade out it would be
    // 0.
    _targetAlpha = _glow->baseAlpha;
}

void GlowLightFader::OnEnable() {
    if (fadeOnEnable) Fade();
}

void GlowLightFader::FadeOutAndFinish() {
    if (!fadeOut) return Finish();

    // Starts from the full alpha, which is where a fade in has just ended.
    _tween = TweenValue(_targetAlpha, 0, fadeOutTime, &GlowLightFader::SetGlowAlpha);
    _tween.Delay(fadeOutDelay).Ease(fadeOutTween).OnComplete([this] { Finish(); });
}

void GlowLightFader::Finish() {
    if (invokeEvent) onFadeEnd.Raise();
}

}  // namespace Quorvel
