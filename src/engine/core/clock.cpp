/*
 * Advances real and scaled game time once a frame, and collects the scaled time until it is taken
 * out in fixed steps.
 */
#include "engine/core/clock.h"

#include "engine/core/math.h"

namespace engine {

constexpr float kSmoothing = 0.2f;

void Clock::BeginFrame(float realSeconds) {
    _realDelta = std::clamp(realSeconds, 0.0f, kLongestFrame);
    _smoothRealDelta = _frame == 0 ? _realDelta : Lerp(_smoothRealDelta, _realDelta, kSmoothing);
    _delta = _realDelta * timeScale;
    _realNow += _realDelta;
    _now += _delta;
    _fixedBacklog += _delta;
    ++_frame;
}

bool Clock::TakeFixedStep() {
    // The tolerance may take the backlog slightly below zero; FixedStepFraction clamps that to 0.
    if (_fixedBacklog + kTolerance < kFixedStep) return false;
    _fixedBacklog -= kFixedStep;
    return true;
}

float Clock::FixedStepFraction() const {
    return Clamp01(static_cast<float>(_fixedBacklog) / kFixedStep);
}

}  // namespace engine
