#pragma once

#include <string_view>

#include "game/prelude.h"
#include "game/story/qv_talkie_spec_trigger.h"

namespace Quorvel {

/// Has the ground station react to how the timed run round the moon is going. The level registers the barks "Die",
/// "TimeUp" and "TimeUpPity".
class QVMoonLevelBark : public Behaviour {
public:
    static void Describe(Schema<QVMoonLevelBark>& schema);

    /// An intel checkpoint has been reached. Call it before the next leg's countdown starts.
    void HandleActivateNewIntel() const;

    float minDelayTime = 0.5f;
    float maxDelayTime = 1;
    float pityDistance = 6;  ///< Running out of time nearer than this to the next link is a near miss.
    Ref<QVTalkieSpecTrigger> firstTimeUpTrigger;
    Ref<QVTalkieSpecTrigger> reachTrigger;
    Ref<QVTalkieSpecTrigger> reachIn5Trigger;

private:
    void Start() override;

    void HandlePlayerDie() { Bark("Die"); }
    void HandleTimeUp();
    bool IsNearMiss() const;
    void Bark(std::string_view type);
    Routine DelayBark(std::string type);

    int _timeUpCount = 0;
    RoutineHandle _barkRoutine;
};

}  // namespace Quorvel
