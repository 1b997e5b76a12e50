#pragma once

#include <vector>

#include "game/prelude.h"
#include "game/story/compiled_story.h"

namespace Quorvel {

/// Lets events start one radio talk, and passes that talk's "event" codes back to the level.
///
///     QVTalkieSpecTrigger:
///       storyName: cloud_talk.dissolve
///       triggerOnce: true
///       events:
///         - [{/Clouds/Bank: DissolveCloud.Dissolve}]     # [event=0]
class QVTalkieSpecTrigger : public Behaviour {
public:
    enum class Type {
        Dialog,
        Bark,  ///< Starts nothing: barks are raised by code.
    };

    static void Describe(Schema<QVTalkieSpecTrigger>& schema);

    void Trigger();

    /// Does nothing for an index that `events` does not have.
    void TriggerEvent(int index);

    Type type = Type::Dialog;
    int priority = 3;
    bool triggerOnce = false;
    float minDelayTime = 0;
    float maxDelayTime = 0;  ///< Without any, the talk starts at once.
    StoryPath storyName;
    std::vector<Event<>> events;

private:
    Routine DelayTrigger();
    void HandleTrigger();

    int _triggerCount = 0;
};

}  // namespace Quorvel
