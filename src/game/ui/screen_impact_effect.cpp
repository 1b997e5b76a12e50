/*
 * Plays an attack, a hold and a decay on a graphic's renderer alpha, all in one routine that
 * Impact starts. It counts game time frame by frame, and a stage of length 0 is skipped before its
 * division.
 */
#include "game/ui/screen_impact_effect.h"

namespace Quorvel {

void ScreenImpactEffect::Describe(Schema<ScreenImpactEffect>& schema) {
    schema.Field("attackCurve", &ScreenImpactEffect::attackCurve)
        .Field("attackTime", &ScreenImpactEffect::attackTime)
        .Field("sustainTime", &ScreenImpactEffect::sustainTime)
        .Field("decayCurve", &ScreenImpactEffect::decayCurve)
        .Field("decayTime", &ScreenImpactEffect::decayTime)
        .Operation("Impact", &ScreenImpactEffect::Impact);
}

Routine ScreenImpactEffect::PlayImpact() {
    float time = 0;
    for (; time < attackTime; time += DeltaTime()) {
        ShowAlpha(attackCurve, time / attackTime);
        co_await NextFrame();
    }

    _graphic->SetRendererAlpha(1);
    // The attack overshoots by part of a frame, and the hold gives that back: ending at 0.52 s
    // with the defaults leaves 0.48 s. After a very long frame the wait is 0, not negative.
    co_await Seconds(std::max(attackTime + sustainTime - time, 0.0f));

    for (time = 0; time < decayTime; time += DeltaTime()) {
        ShowAlpha(decayCurve, time / decayTime);
        co_await NextFrame();
    }
    _graphic->SetRendererAlpha(0);
}

void ScreenImpactEffect::ShowAlpha(const Curve& curve, float progress) const {
    // On a curve that ends at 2, progress 0.25 reads the value at 0.5.
    _graphic->SetRendererAlpha(curve.Evaluate(progress * curve.EndTime()));
}

}  // namespace Quorvel
