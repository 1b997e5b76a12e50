#pragma once

#include "engine/core/curve.h"
#include "engine/ui/graphic.h"
#include "game/prelude.h"

namespace Quorvel {

/// Makes the graphic on its object swell and change colour, again and again.
class UIRippleEffect : public Behaviour {
public:
    static void Describe(Schema<UIRippleEffect>& schema);

    float tweenTime = 0.5f;
    Ease tweenType = Ease::OutCubic;
    float waitTime = 0.5f;
    Gradient colorGradient;
    float startScaleMultiplier = 0.5f;
    float endScaleMultiplier = 1;

private:
    void Awake() override;
    void OnEnable() override { StartRoutine(_ripples, PlayRippleEffect()); }
    void OnDisable() override;

    Routine PlayRippleEffect();
    void UpdateRipple(float progress);

    Ref<Graphic> _graphic;
    Vec3 _startScale;
    RoutineHandle _ripples;
    Tween _tween;
};

}  // namespace Quorvel
