/*
 * Counts a level's time down in physics steps and reports the start and the end through events.
 * When killPlayerWhenTimeUp is set, the end also stops the bridge animation and kills the craft.
 */
#include "game/level/qv_level_timer.h"

#include "game/level/qv_player_controller.h"
#include "game/level/qv_player_life.h"
#include "game/level/star_bridge_sprite.h"

namespace Quorvel {

void QVLevelTimer::Describe(Schema<QVLevelTimer>& schema) {
    schema.Field("killPlayerWhenTimeUp", &QVLevelTimer::killPlayerWhenTimeUp)
        .Event("onStartCountDown", &QVLevelTimer::onStartCountDown)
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
    // The tolerance keeps a tiny rounding remainder from costing one more step.
    if (_timeLeft > Clock::kTolerance) return;

    // Cleared before the event, so that a listener that calls CountDown leaves the new countdown
    // running.
    _active = false;
    _timeLeft = 0;
    onTimeUp.Raise();
    if (!killPlayerWhenTimeUp) return;

    StarBridgeSprite::Instance->StopAnimation();
    QVPlayerController::Instance->Get<QVPlayerLife>()->Kill();
}

}  // namespace Quorvel
