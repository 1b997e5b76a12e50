/*
 * Starts one radio talk through the brain, at once or after a random delay, and passes itself
 * along so that the talk's event codes come back as calls to TriggerEvent.
 */
#include "game/story/qv_talkie_spec_trigger.h"

#include "engine/core/random.h"
#include "game/story/qv_talkie_brain.h"

namespace Quorvel {

void QVTalkieSpecTrigger::Describe(Schema<QVTalkieSpecTrigger>& schema) {
    schema.Field("type", &QVTalkieSpecTrigger::type)
        .Field("priority", &QVTalkieSpecTrigger::priority)
        .Field("triggerOnce", &QVTalkieSpecTrigger::triggerOnce)
        .Field("minDelayTime", &QVTalkieSpecTrigger::minDelayTime)
        .Field("maxDelayTime", &QVTalkieSpecTrigger::maxDelayTime)
        .Required("storyName", &QVTalkieSpecTrigger::storyName)
        .Field("events", &QVTalkieSpecTrigger::events)
        .Operation("Trigger", &QVTalkieSpecTrigger::Trigger)
        .Operation("TriggerEvent", &QVTalkieSpecTrigger::TriggerEvent);
}

void QVTalkieSpecTrigger::Trigger() {
    if (triggerOnce && _triggerCount > 0) return;
    // Counted before the delay, so that with triggerOnce a second call during the wait does not
    // start another routine.
    ++_triggerCount;
    // The maximum alone decides: a minimum has no effect while the maximum is 0.
    if (maxDelayTime > 0) {
        StartRoutine(DelayTrigger());
    } else {
        HandleTrigger();
    }
}

void QVTalkieSpecTrigger::TriggerEvent(int index) {
    // With two events, 0 and 1 are raised, while -1 and 2 are ignored.
    if (index >= 0 && index < std::ssize(events)) events[index].Raise();
}

Routine QVTalkieSpecTrigger::DelayTrigger() {
    co_await Seconds(Random::Get().Range(minDelayTime, maxDelayTime));
    HandleTrigger();
}

void QVTalkieSpecTrigger::HandleTrigger() {
    if (type == Type::Dialog) QVTalkieBrain::Instance->TriggerDialog(storyName, priority, this);
}

}  // namespace Quorvel
