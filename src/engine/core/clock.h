#pragma once

#include <cstdint>

#include "engine/core/service.h"

namespace engine {

/// Game time, which the time scale can stop, and real time, which it cannot. All in seconds.
class Clock : public Service<Clock> {
public:
    static constexpr float kFixedStep = 0.02f;

    /// A frame that took longer counts as this long, so that a hitch does not skip part of the game.
    static constexpr float kLongestFrame = 0.1f;

    /// Sums of frame lengths are inexact; a wait that is this close to its end is over.
    static constexpr float kTolerance = 1e-5f;

    /// Takes effect with the next frame.
    float timeScale = 1;

    float Delta() const { return _delta; }
    float RealDelta() const { return _realDelta; }
    float SmoothRealDelta() const { return _smoothRealDelta; }
    double Now() const { return _now; }
    double RealNow() const { return _realNow; }
    std::uint64_t Frame() const { return _frame; }

    /// How far game time has got from the last physics step toward the next, in 0..1.
    float FixedStepFraction() const;

    void BeginFrame(float realSeconds);

    /// True once for each physics step that has fallen due.
    bool TakeFixedStep();

private:
    float _delta = 0;
    float _realDelta = 0;
    float _smoothRealDelta = 0;
    double _now = 0;
    double _realNow = 0;
    double _fixedBacklog = 0;
    std::uint64_t _frame = 0;
};

}  // namespace engine
