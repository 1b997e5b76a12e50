#pragma once

#include "game/prelude.h"

namespace Quorvel {

/// A level's countdown. It counts physics steps, so it stands still whenever the craft does.
class QVLevelTimer : public Component {
public:
    static inline Ref<QVLevelTimer> Instance;

    static void Describe(Schema<QVLevelTimer>& schema);

    /// Replaces a running countdown, whose time is then never up.
    void CountDown(float time);
    void Pause() { _active = false; }
    void Play() { _active = true; }

    float TimeLeft() const { return static_cast<float>(_timeLeft); }
    float TotalTime() const { return _totalTime; }

    bool killPlayerWhenTimeUp = false;
    Event<float> onStartCountDown;
    Event<> onTimeUp;  ///< Comes before the kill.

private:
    void Awake() override { Instance = this; }
    void FixedUpdate() override;

    bool _active = false;
    double _timeLeft = 0;  ///< A float would drift by a step over a long countdown.
    float _totalTime = 0;
};

}  // namespace Quorvel
