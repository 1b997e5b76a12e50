#include "game/level/qv_level_timer.h"

namespace Quorvel {

void QVLevelTimer::Describe(Schema<QVLevelTimer>& schema) {
    schema.Event("onStartCountDown", &QVLevelTimer::onStartCountDown)
        .Event("onTimeUp", &QVLevelTimer::onTimeUp)
        .Operation("CountDown", &QVLevelTimer::CountDown)
        .Operation("Pause", &QVLevelTimer::Pause)
        .Operation("Play", &QVLevelTimer::Play);
}

void QVLevelTimer::CountDown(float time) {
    _timeLeft = _totalTime = time;
    _active = true;
    onStartCountDown.Raise(time);
}

void QVLevelTimer::FixedUpdate() {
    if (!_active) return;
    _timeLeft -= Clock::kFixedStep;
    if (_timeLeft > Clock::kTolerance) return;

    _active = false;
    _timeLeft = 0;
    onTimeUp.Raise();
}

}  // namespace Quorvel
