#pragma once

#include "engine/core/curve.h"
#include "engine/ui/graphic.h"
#include "game/prelude.h"

namespace Quorvel {

/// Raises the graphic on its object to cover the screen, holds it there and lets it go again.
class ScreenImpactEffect : public Behaviour {
public:
    static void Describe(Schema<ScreenImpactEffect>& schema);

    void Impact() { StartRoutine(PlayImpact()); }

    Curve attackCurve{{0, 0}, {1, 1}};  ///< Each curve is stretched over its time, however long it is itself.
    float attackTime = 0.5f;
    float sustainTime = 0.5f;
    Curve decayCurve{{0, 1}, {1, 0}};
    float decayTime = 0.7f;

private:
    void Awake() override { _graphic = Get<Graphic>(); }
    void OnEnable() override { _graphic->SetRendererAlpha(0); }
    void OnDisable() override { _graphic->SetRendererAlpha(1); }

    Routine PlayImpact();
    void ShowAlpha(const Curve& curve, float progress) const;

    Ref<Graphic> _graphic;
};

}  // namespace Quorvel
