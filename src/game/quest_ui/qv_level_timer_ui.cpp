/*
 * Mirrors the level timer as a bar that shrinks along x, and brings up the digit counter near the
 * end. A countdown's start activates the bar, resets its times and flashes it; FixedUpdate then
 * watches for the moment to show the counter while Update scales the fill. Activation, time-up and
 * deactivation each push a notification.
 */
#include "game/quest_ui/qv_level_timer_ui.h"

#include "game/level/qv_level_timer.h"
#include "game/quest_ui/qv_notification.h"

namespace Quorvel {
namespace {

constexpr float kFlashTime = 0.35f;
constexpr float kCounterTime = QVLevelTimerCounter::kFirstNumber;

}  // namespace

void QVLevelTimerUI::Describe(Schema<QVLevelTimerUI>& schema) {
    schema.Field("progressFill", &QVLevelTimerUI::progressFill)
        .Field("counter", &QVLevelTimerUI::counter)
        .Field("activateString", &QVLevelTimerUI::activateString)
        .Field("timeUpString", &QVLevelTimerUI::timeUpString)
        .Field("deactivateString", &QVLevelTimerUI::deactivateString)
        .Event("onActivate", &QVLevelTimerUI::onActivate)
        .Event("onDeactivate", &QVLevelTimerUI::onDeactivate)
        .Operation("Deactivate", &QVLevelTimerUI::Deactivate);
}

void QVLevelTimerUI::Deactivate() {
    _active = false;
    counter->Hide();
    onDeactivate.Raise();
    QVNotification::Push(deactivateString.Resolve());
}

void QVLevelTimerUI::Start() {
    _progressImage = progressFill->Get<Image>();
    // Kept before any flash, since every flash starts at white and has to find its way back to
    // this colour.
    _progressColor = _progressImage->color;
    QVLevelTimer::Instance->onStartCountDown.Add(this, &QVLevelTimerUI::HandleStartCountDown);
    QVLevelTimer::Instance->onTimeUp.Add(this, [this] { QVNotification::Push(timeUpString.Resolve()); });
}

void QVLevelTimerUI::FixedUpdate() {
    if (!_active) return;
    const float timeLeft = QVLevelTimer::Instance->TimeLeft();
    // Fires on the step that crosses the limit, not on each step below it: 10.01 before and 9.99
    // now shows the counter, 9.99 and 9.97 does not.
    if (timeLeft <= kCounterTime && _cacheTime > kCounterTime) counter->Show();
    _cacheTime = timeLeft;
}

void QVLevelTimerUI::Update() {
    if (!_active) return;
    // The total is 0 for a countdown of no length, and the bar is then empty instead of dividing
    // by it. With 15 of 60 seconds left the scale is 0.25.
    progressFill->scale = {_totalTime > 0 ? QVLevelTimer::Instance->TimeLeft() / _totalTime : 0, 1, 1};
}

void QVLevelTimerUI::HandleStartCountDown(float time) {
    if (!_active) {
        _active = true;
        onActivate.Raise();
        QVNotification::Push(activateString.Resolve());
    }
    // Resetting _cacheTime too lets a new countdown cross the limit again. One that starts at 8
    // seconds is already below it, and so brings up no digits.
    _totalTime = _cacheTime = time;

    _fillTween.Cancel();
    _progressImage->color = kWhite;
    _fillTween = TweenColor(_progressImage, _progressColor, kFlashTime);
    // Takes away digits left from the countdown that this one replaces.
    counter->Hide();
}

}  // namespace Quorvel
