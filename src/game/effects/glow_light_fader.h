#pragma once

#include "game/effects/glow_light_sprite.h"
#include "game/prelude.h"

namespace Quorvel {

/// Fades the glow on its object in, out, or in and then out.
class GlowLightFader : public Behaviour {
public:
    static void Describe(Schema<GlowLightFader>& schema);

    /// Takes the place of a fade that is under way, and goes on if the object is switched off.
    void Fade();

    bool fadeOnEnable = false;
    bool fadeOnce = false;

    bool fadeIn = true;
    float fadeInDelay = 0;
    float fadeInTime = 0.5f;
    Ease fadeInTween = Ease::Linear;

    bool fadeOut = true;
    float fadeOutDelay = 0;
    float fadeOutTime = 0.5f;
    Ease fadeOutTween = Ease::Linear;

    bool invokeEvent = false;
    Event<> onFadeStart;
    Event<> onFadeEnd;

private:
    void Awake() override;
    void OnEnable() override;

    void FadeOutAndFinish();
    void Finish();
    void SetGlowAlpha(float alpha) { _glow->baseAlpha = alpha; }

    Ref<GlowLightSprite> _glow;
    bool _faded = false;
    float _targetAlpha = 0;
    Tween _tween;
};

}  // namespace Quorvel
