#pragma once

#include "engine/audio/audio.h"
#include "engine/physics/collider_2d.h"
#include "game/director/period_event_caller.h"
#include "game/prelude.h"

namespace Quorvel {

class QVPlayerController;

/// The craft's death, and its revival at the last checkpoint that it activated.
class QVPlayerLife : public Component, public TriggerListener {
public:
    static void Describe(Schema<QVPlayerLife>& schema);

    bool Alive() const { return _alive; }

    /// Without `autoRevive` the craft stays dead until `Revive` is called.
    void Kill(bool autoRevive);
    void Kill() { Kill(true); }
    void Revive();

    void SetRevivePosition(Vec2 position) { _revivePosition = position; }
    void SetRevivePosition(Ref<Object> target) { _revivePosition = target->WorldPosition(); }

    Event<> OnPlayerDie;
    Event<> OnPlayerRevive;

    Ref<PeriodEventCaller> playerKillEvent;    ///< Needs a stage, or the craft never revives by itself.
    Ref<PeriodEventCaller> playerReviveEvent;  ///< The craft is shown at its end.
    float reviveWaitTime = 0.15f;
    int deathFreezeFrames = 5;
    SoundName reviveSound;
    SoundName dieSound;

private:
    void Start() override;
    void OnTriggerEnter(Collider2D& other) override;

    Routine DelayRevive();

    Ref<QVPlayerController> _player;
    Vec2 _revivePosition;
    bool _alive = true;
};

/// Kills the craft when it touches a cloud.
class QVPlayerCloudKill : public Component, public TriggerListener {
public:
    static void Describe(Schema<QVPlayerCloudKill>& schema) { schema.Needs<QVPlayerLife>(); }

private:
    void OnTriggerEnter(Collider2D& other) override;
};

}  // namespace Quorvel
