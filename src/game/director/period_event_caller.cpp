/*
 * Runs a list of stages as one coroutine, waiting before each and then raising its event.
 * `_routine` blocks a second start while a run is in progress, and `_stops` lets a run notice that
 * its own last event stopped it. The dictionary fills its map in `Start`, so calls by key before
 * that find nothing.
 */
#include "game/director/period_event_caller.h"

namespace Quorvel {

void PeriodEventCaller::EventStage::Describe(Schema<EventStage>& schema) {
    schema.Field("timeSpan", &EventStage::timeSpan).Event("onReachStage", &EventStage::onReachStage);
}

void PeriodEventCaller::Describe(Schema<PeriodEventCaller>& schema) {
    schema.Field("callOnEnable", &PeriodEventCaller::callOnEnable)
        .Field("callOnce", &PeriodEventCaller::callOnce)
        .Event("onEventStart", &PeriodEventCaller::onEventStart)
        .Field("stages", &PeriodEventCaller::stages)
        .Operation("Call", Overload<>(&PeriodEventCaller::Call))
        .Operation("Stop", &PeriodEventCaller::Stop);
}

void PeriodEventCaller::OnEnable() {
    if (callOnEnable) Call();
}

void PeriodEventCaller::Call(std::function<void()> callback) {
    if ((callOnce && _getCalled) || _routine.IsRunning()) return;
    onEventStart.Raise();
    _getCalled = true;
    if (!stages.empty()) StartRoutine(_routine, Play(std::move(callback)));
}

void PeriodEventCaller::Stop(bool callOnEventEnd) {
    if (!_routine.IsRunning()) return;
    // Stops before raising, so an event that calls `Call` is not refused as still running.
    _routine.Stop();
    ++_stops;
    if (callOnEventEnd) LastEvent().Raise();
}

Routine PeriodEventCaller::Play(std::function<void()> callback) {
    // If this is 4 and the last event calls `Stop`, the count becomes 5; the mismatch below keeps
    // this run from clearing a handle that may already belong to the next.
    const int stopsBefore = _stops;
    for (EventStage& stage : stages) {
        // Spans of 0.5 and 0 raise their events after half a second and one frame later.
        const Wait wait = stage.timeSpan > 0 ? Seconds(stage.timeSpan) : NextFrame();
        co_await wait;
        stage.onReachStage.Raise();
    }

    // The last event may have stopped this sequence, and even begun the next.
    if (_stops != stopsBefore) co_return;
    // Cleared before the callback, so that a `Call` made there is not refused as still running.
    _routine = {};
    if (callback) callback();
}

void PeriodEventCallerDictionary::Item::Describe(Schema<Item>& schema) {
    schema.Required("key", &Item::key).Field("caller", &Item::caller);
}

void PeriodEventCallerDictionary::Describe(Schema<PeriodEventCallerDictionary>& schema) {
    schema.Field("items", &PeriodEventCallerDictionary::items).Operation("Call", &PeriodEventCallerDictionary::Call);
}

void PeriodEventCallerDictionary::Start() {
    for (const auto& [key, caller] : std::exchange(items, {})) {
        if (!_dictionary.emplace(key, caller).second) throw Error("two sequences have the key \"{}\"", key);
    }
}

void PeriodEventCallerDictionary::Call(std::string_view key) {
    const auto found = _dictionary.find(key);
    if (found != _dictionary.end()) found->second->Call();
}

}  // namespace Quorvel
