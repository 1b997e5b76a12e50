#pragma once

#include "game/prelude.h"

namespace Quorvel {

/// The data asset that tunes a `SecondOrderDynamics`.
struct SecondOrderDynamicsParameter {
    static void Describe(Schema<SecondOrderDynamicsParameter>& schema);

    float f = 1;  ///< The natural frequency in hertz, above 0.
    float z = 1;  ///< The damping: below 1 it swings.
    float r = 0;  ///< The first response: above 1 it overshoots, below 0 it winds up.
};

/// Makes a value chase its input like a weight on a damped spring.
class SecondOrderDynamics {
public:
    SecondOrderDynamics(const SecondOrderDynamicsParameter& parameter, Vec3 x0);
    SecondOrderDynamics(float f, float z, float r, Vec3 x0) : SecondOrderDynamics({f, z, r}, x0) {}

    /// Keeps the motion as it is.
    void UpdateParameter(const SecondOrderDynamicsParameter& parameter);
    void UpdateParameter(float f, float z, float r) { UpdateParameter({f, z, r}); }

    /// Takes a step toward the input `x`, which changes at the rate `xd`, and returns the output.
    Vec3 Update(float seconds, Vec3 x, Vec3 xd);

    /// The same, with the rate judged from the last input. Without any time passing, nothing changes.
    Vec3 Update(float seconds, Vec3 x);

    /// Takes the step from the output `y`.
    Vec3 CorrectUpdate(float seconds, Vec3 x, Vec3 y);

    /// Starts again at rest: at `x0`, or where it last started.
    void Reset(Vec3 x0);
    void Reset() { Reset(_cacheX0); }

private:
    Vec3 _xp;
    Vec3 _y;
    Vec3 _yd;
    Vec3 _cacheX0;
    float _k1 = 0;
    float _k2 = 0;
    float _k3 = 0;
};

}  // namespace Quorvel
