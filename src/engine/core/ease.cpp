/*
 * Computes easing curves from one ease-in formula per family. Eased splits the enum value into a
 * family and a side, and gets the other sides by mirroring EaseIn. Bounce goes the opposite way:
 * its formula is written as an ease-out and mirrored to serve as an ease-in.
 */
#include "engine/core/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
enum class Side { In, Out, InOut };

float BounceOut(float t) {
    // The square of kSpan, so that the first arc reaches 1 at t = 1 / kSpan, where the next one
    // starts.
    constexpr float kSteepness = 7.5625f;
    constexpr float kSpan = 2.75f;
    const auto arc = [t](float middle, float low) { return kSteepness * std::pow(t - middle / kSpan, 2.0f) + low; };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f, 0.75f);
    if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// The ease-in form of a family. Back and elastic swing wider when they make up half of an in-out curve.
float EaseIn(Family family, float t, bool half) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Back: {
            const float overshoot = 1.70158f * (half ? 1.525f : 1);
            return t * t * ((overshoot + 1) * t - overshoot);
        }
        case Family::Elastic: {
            const float period = half ? 0.45f : 0.3f;
            return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / period);
        }
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float t) {
    // The formulas can miss the ends: Expo gives 2^-10 at 0, not 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);

    // InOutCubic has the value 9, so index 8: family 2 is Cubic, side 2 is InOut.
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    switch (static_cast<Side>(index % 3)) {
        case Side::In: return EaseIn(family, t, false);
        case Side::Out: return 1 - EaseIn(family, 1 - t, false);
        // With InOutQuad, 0.25 gives 0.125 and 0.75 gives 0.875.
        case Side::InOut: return t < 0.5f ? EaseIn(family, 2 * t, true) / 2 : 1 - EaseIn(family, 2 - 2 * t, true) / 2;
    }
    return t;
}

}  // namespace engine
