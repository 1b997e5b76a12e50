/*
 * Steps a damped spring through time, from three coefficients and the remembered input, output and
 * velocity.
 */
#include "game/level/second_order_dynamics.h"

namespace Quorvel {

void SecondOrderDynamicsParameter::Describe(Schema<SecondOrderDynamicsParameter>& schema) {
    schema.Field("f", &SecondOrderDynamicsParameter::f)
        .Field("z", &SecondOrderDynamicsParameter::z)
        .Field("r", &SecondOrderDynamicsParameter::r);
}

SecondOrderDynamics::SecondOrderDynamics(const SecondOrderDynamicsParameter& parameter, Vec3 x0) {
    UpdateParameter(parameter);
    Reset(x0);
}

void SecondOrderDynamics::UpdateParameter(const SecondOrderDynamicsParameter& parameter) {
    const auto [f, z, r] = parameter;
    // The frequency is a divisor below, so zero cannot be let through.
    if (f <= 0) throw Error("expected a frequency above 0");

    const float omega = 2 * kPi * f;
    // The defaults 1, 1 and 0 give about 0.318, 0.0253 and 0.
    _k1 = z / (kPi * f);
    _k2 = 1 / (omega * omega);
    _k3 = r * z / omega;
}

// With those defaults a step of 0.1 seconds raises the divisor from 0.0253 to 0.0318. The output
// moves by the old velocity first, and the new velocity is then judged from the moved output.
Vec3 SecondOrderDynamics::Update(float seconds, Vec3 x, Vec3 xd) {
    // A long step makes the weight heavier, or it would be flung further each time.
    const float stableK2 = std::max({_k2, seconds * seconds / 2 + seconds * _k1 / 2, seconds * _k1});
    _y += seconds * _yd;
    _yd += seconds * (x + _k3 * xd - _y - _k1 * _yd) / stableK2;
    return _y;
}

Vec3 SecondOrderDynamics::Update(float seconds, Vec3 x) {
    // Returning before the input is stored avoids a division by zero and leaves its change for the
    // next real step.
    if (seconds <= 0) return _y;
    return Update(seconds, x, (x - std::exchange(_xp, x)) / seconds);
}

Vec3 SecondOrderDynamics::CorrectUpdate(float seconds, Vec3 x, Vec3 y) {
    _y = y;
    return Update(seconds, x);
}

void SecondOrderDynamics::Reset(Vec3 x0) {
    _xp = _y = _cacheX0 = x0;
    _yd = {};
}

}  // namespace Quorvel
