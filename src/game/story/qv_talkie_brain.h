#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/prelude.h"

namespace Quorvel {

class QVTalkieSpecTrigger;

/// Plays what is said over the radio during flight, a line at a time in the caption: talks, which the level starts,
/// and barks, which react to the player. A bark has a story flow of its own, so it can cut into a talk and hand back.
class QVTalkieBrain : public Behaviour {
public:
    static inline Ref<QVTalkieBrain> Instance;

    static void Describe(Schema<QVTalkieBrain>& schema);

    /// Replaces a bark, and a talk of no higher priority. `trigger`, if any, gets the talk's "event" codes.
    void TriggerDialog(std::string_view dialog, int priority, Ref<QVTalkieSpecTrigger> trigger);

    /// Stays silent during a more important talk and, unless urgent, in a cool-down. Throws for an unknown type.
    void Bark(std::string_view type, int priority);

    /// Throws when the type is taken.
    void RegisterBark(std::string_view type, std::string_view storyName, float coolDownTime);
    void SetDefaultSpeaker(std::string_view id) { _defaultSpeaker = id; }

    /// Ends whatever is being said, and refuses talks and barks until `Resume`. A contact reads from the same place in
    /// the story, and would lose its lines to them.
    void Suspend();
    void Resume() { _suspended = false; }

    // A line is shown for the base time and so much for each character, within the limits.
    float timePerCharacter = 0.22f;
    float minLineTime = 1;
    float baseLineTime = 1;
    float maxLineTime = 8;

    float allBarkCoolDownTime = 20;

private:
    static constexpr int kNoDialog = -1;

    struct BarkInfo {
        std::string StoryName;
        float CoolDownTime = 0;
        float CoolDownTimer = 0;
    };

    void Awake() override { Instance = this; }
    void Update() override;
    void OnDestroy() override;

    Routine PlayDialog(Ref<QVTalkieSpecTrigger> trigger);
    Routine PlayBark(std::string storyName);
    void StopBark();

    /// Reads and shows one line, which may change `speaker`. Gives its time: 0 for a line of nothing but codes.
    float ShowLine(std::string& speaker, Ref<QVTalkieSpecTrigger> trigger);
    float LineTime(std::string_view line) const;

    std::string _defaultSpeaker;
    bool _suspended = false;

    RoutineHandle _dialogRoutine;
    int _dialogPriority = kNoDialog;

    RoutineHandle _barkRoutine;
    std::map<std::string, BarkInfo, std::less<>> _barkDict;
    float _allBarkCoolDownTimer = 0;
    int _barkCount = 0;
};

}  // namespace Quorvel
