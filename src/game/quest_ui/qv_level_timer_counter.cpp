/*
 * Shows a number for each second of a countdown and flickers at both ends. Show starts the Count
 * routine, which calls Hide itself when it is through; an earlier Hide stops it midway. _show
 * makes repeated calls harmless to a running count.
 */
#include "game/quest_ui/qv_level_timer_counter.h"

namespace Quorvel {

void QVLevelTimerCounter::Describe(Schema<QVLevelTimerCounter>& schema) {
    schema.Needs<CanvasGroup>()
        .Needs<UIFlicker>()
        .Field("text", &QVLevelTimerCounter::text)
        .Field("tickSound", &QVLevelTimerCounter::tickSound);
}

void QVLevelTimerCounter::Show() {
    if (_show) return;
    _show = true;
    _canvasGroup->alpha = 1;
    _flicker->Flick();
    StartRoutine(_counting, Count());
}

void QVLevelTimerCounter::Hide() {
    if (!_show) return;
    _show = false;
    _counting.Stop();
    _flicker->Flick();
}

void QVLevelTimerCounter::Awake() {
    _canvasGroup = Get<CanvasGroup>();
    _flicker = Get<UIFlicker>();
    _flicker->onFlickEnd.Add(this, &QVLevelTimerCounter::HandleFlickEnd);
}

Routine QVLevelTimerCounter::Count() {
    // Counts 10 to 0 inclusive, so eleven numbers are shown for a second each and Hide comes about
    // eleven seconds after Show.
    for (int number = kFirstNumber; number >= 0; --number) {
        text->SetText(std::to_string(number));
        Audio::Get().Play(this, tickSound);
        co_await Seconds(1);
    }
    Hide();
}

void QVLevelTimerCounter::HandleFlickEnd() {
    // Both flickers end here. Only the one started by Hide may clear the alpha, and _show tells
    // them apart.
    if (!_show) _canvasGroup->alpha = 0;
}

}  // namespace Quorvel
