#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/prelude.h"

namespace Quorvel {

/// Plays an authored sequence of events: a transition, a death, the opening of a parcel.
///
///     PeriodEventCaller:
///       onEventStart: [{Cover: Animation.Play, with: Out}]
///       stages:
///         - {timeSpan: 0.5, onReachStage: [{Cover: Object.SetActive, with: false}]}
class PeriodEventCaller : public Component {
public:
    struct EventStage {
        static void Describe(Schema<EventStage>& schema);

        float timeSpan = 0;  ///< Game time since the stage before; without any, one frame.
        Event<> onReachStage;
    };

    static void Describe(Schema<PeriodEventCaller>& schema);

    /// Starts the sequence, unless it is running or has had its one time. `callback` follows the last stage; it is
    /// dropped if there is none, if the sequence does not start, or if it is stopped.
    void Call(std::function<void()> callback);
    void Call() { Call(nullptr); }

    /// With `callOnEventEnd`, a running sequence still raises its last event.
    void Stop(bool callOnEventEnd);

    /// The event with which the sequence ends.
    Event<>& LastEvent() { return stages.empty() ? onEventStart : stages.back().onReachStage; }

    bool callOnEnable = false;
    bool callOnce = false;
    Event<> onEventStart;
    std::vector<EventStage> stages = std::vector<EventStage>(1);

private:
    void OnEnable() override;

    Routine Play(std::function<void()> callback);

    RoutineHandle _routine;
    int _stops = 0;
    bool _getCalled = false;
};

/// Lets an event start one of several sequences by its key.
class PeriodEventCallerDictionary : public Component {
public:
    struct Item {
        static void Describe(Schema<Item>& schema);

        std::string key;
        Ref<PeriodEventCaller> caller;
    };

    static void Describe(Schema<PeriodEventCallerDictionary>& schema);

    /// An unknown key does nothing.
    void Call(std::string_view key);

    std::vector<Item> items;

private:
    void Start() override;

    std::map<std::string, Ref<PeriodEventCaller>, std::less<>> _dictionary;
};

}  // namespace Quorvel
