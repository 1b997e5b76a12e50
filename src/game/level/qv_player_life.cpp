/*
 * Holds the craft's death and revival as two guarded switches of one alive flag. A kill hides the
 * craft and plays the kill sequence, whose callback may start the delayed revival. A revival moves
 * the hidden craft to the stored position and plays the revive sequence, whose end shows it again.
 * Checkpoints move that position, and clouds call the kill.
 */
#include "game/level/qv_player_life.h"

#include "game/level/checkpoint.h"
#include "game/level/qv_player_controller.h"
#include "game/level/qv_time_manager.h"
#include "game/level/tags.h"
#include "game/save/statistics_store.h"

namespace Quorvel {

void QVPlayerLife::Describe(Schema<QVPlayerLife>& schema) {
    schema.Needs<QVPlayerController>()
        .Field("playerKillEvent", &QVPlayerLife::playerKillEvent)
        .Field("playerReviveEvent", &QVPlayerLife::playerReviveEvent)
        .Field("reviveWaitTime", &QVPlayerLife::reviveWaitTime)
        .Field("deathFreezeFrames", &QVPlayerLife::deathFreezeFrames)
        .Field("reviveSound", &QVPlayerLife::reviveSound)
        .Field("dieSound", &QVPlayerLife::dieSound)
        .Operation("Kill", Overload<>(&QVPlayerLife::Kill))
        .Operation("Kill", Overload<bool>(&QVPlayerLife::Kill))
        .Operation("Revive", &QVPlayerLife::Revive)
        .Operation("SetRevivePosition", Overload<Vec2>(&QVPlayerLife::SetRevivePosition))
        .Operation("SetRevivePosition", Overload<Ref<Object>>(&QVPlayerLife::SetRevivePosition));
}

void QVPlayerLife::Kill(bool autoRevive) {
    // Further hits on a dead craft stop here, so one death is counted and played once.
    if (!_alive) return;
    _alive = false;
    QVTimeManager::Instance->Freeze(deathFreezeFrames);
    _player->Hide();
    OnPlayerDie.Raise();
    Audio::Get().Play(this, dieSound);
    StatisticsStore::Instance->AddDeathCount();
    // The callback may come after this component is gone, so it tests its own reference before it
    // starts the routine.
    playerKillEvent->Call([self = Ref(this), autoRevive] {
        if (self && autoRevive) self->StartRoutine(self->DelayRevive());
    });
}

void QVPlayerLife::Revive() {
    if (_alive) return;
    _alive = true;
    _player->Teleport(_revivePosition);
    playerReviveEvent->Call();
    Audio::Get().Play(this, reviveSound);
    OnPlayerRevive.Raise();
    Checkpoint::OnPlayerRevive();
}

void QVPlayerLife::Start() {
    _player = Get<QVPlayerController>();
    // Added once here, this serves each later revival.
    playerReviveEvent->LastEvent().Add(this, [this] { _player->Show(); });
}

void QVPlayerLife::OnTriggerEnter(Collider2D& other) {
    if (!other.HasTag(kCheckpointTag)) return;
    const Ref<Checkpoint> checkpoint = other.Find<Checkpoint>();
    // The position is read now, so a checkpoint that moves later does not take the revival point
    // along.
    if (checkpoint && checkpoint->Activate()) SetRevivePosition(&other.GetObject());
}

Routine QVPlayerLife::DelayRevive() {
    if (reviveWaitTime > 0) co_await Seconds(reviveWaitTime);
    // If the craft was revived during the wait, this call returns at its guard.
    Revive();
}

void QVPlayerCloudKill::OnTriggerEnter(Collider2D& other) {
    if (other.HasTag(kCloudTag)) Get<QVPlayerLife>()->Kill();
}

}  // namespace Quorvel
