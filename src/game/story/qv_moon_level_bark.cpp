/*
 * Turns events of a timed level into radio speech by two routes: triggers for the first timeout
 * and for reached checkpoints, and named barks for deaths and later timeouts. Start subscribes to
 * the player's death and to the timer running out, while HandleActivateNewIntel is called from
 * outside. Barks share one delay routine, so a reaction that arrives while another is still
 * waiting is dropped.
 */
#include "game/story/qv_moon_level_bark.h"

#include "engine/core/random.h"
#include "game/level/checkpoint.h"
#include "game/level/intel_checkpoint.h"
#include "game/level/qv_level_timer.h"
#include "game/level/qv_player_controller.h"
#include "game/level/qv_player_life.h"
#include "game/quest_ui/qv_level_timer_ui.h"
#include "game/story/qv_talkie_brain.h"

namespace Quorvel {
namespace {

constexpr int kBarkPriority = 3;
constexpr float kCloseCallSeconds = 5;

}  // namespace

void QVMoonLevelBark::Describe(Schema<QVMoonLevelBark>& schema) {
    schema.Field("minDelayTime", &QVMoonLevelBark::minDelayTime)
        .Field("maxDelayTime", &QVMoonLevelBark::maxDelayTime)
        .Field("pityDistance", &QVMoonLevelBark::pityDistance)
        .Field("firstTimeUpTrigger", &QVMoonLevelBark::firstTimeUpTrigger)
        .Field("reachTrigger", &QVMoonLevelBark::reachTrigger)
        .Field("reachIn5Trigger", &QVMoonLevelBark::reachIn5Trigger)
        .Operation("HandleActivateNewIntel", &QVMoonLevelBark::HandleActivateNewIntel);
}

void QVMoonLevelBark::HandleActivateNewIntel() const {
    // The limit is inclusive: exactly 5 seconds left picks the close-call trigger, 5.1 the
    // ordinary one.
    const bool closeCall = QVLevelTimer::Instance->TimeLeft() <= kCloseCallSeconds;
    (closeCall ? reachIn5Trigger : reachTrigger)->Trigger();
}

void QVMoonLevelBark::Start() {
    QVPlayerController::Instance->Get<QVPlayerLife>()->OnPlayerDie.Add(this, &QVMoonLevelBark::HandlePlayerDie);
    QVLevelTimer::Instance->onTimeUp.Add(this, &QVMoonLevelBark::HandleTimeUp);
}

void QVMoonLevelBark::HandleTimeUp() {
    // The old count is compared, so the first timeout goes to the trigger and each later one
    // becomes a bark.
    if (_timeUpCount++ == 0) {
        firstTimeUpTrigger->Trigger();
    } else {
        Bark(IsNearMiss() ? "TimeUpPity" : "TimeUp");
    }
}

bool QVMoonLevelBark::IsNearMiss() const {
    const Ref<Checkpoint> checkpoint = Checkpoint::ActiveCheckpoint();
    const Ref<IntelCheckpoint> intel = checkpoint ? checkpoint->Find<IntelCheckpoint>() : nullptr;
    // With no active checkpoint, no intel part on it or no next link there is nothing to measure
    // to, and the plain "TimeUp" is used.
    if (!intel || !intel->next) return false;
    const Vec3 craft = QVPlayerController::Instance->GetObject().WorldPosition();
    return glm::distance(craft, intel->next->GetObject().WorldPosition()) < pityDistance;
}

void QVMoonLevelBark::Bark(std::string_view type) {
    // The type is copied into a string because the routine outlives the view passed in.
    if (!_barkRoutine.IsRunning()) StartRoutine(_barkRoutine, DelayBark(std::string(type)));
}

Routine QVMoonLevelBark::DelayBark(std::string type) {
    co_await Seconds(Random::Get().Range(minDelayTime, maxDelayTime));
    // Checked after the wait, since the timer display may have gone inactive meanwhile; the bark
    // is then dropped.
    if (QVLevelTimerUI::Instance->Active()) QVTalkieBrain::Instance->Bark(type, kBarkPriority);
}

}  // namespace Quorvel
