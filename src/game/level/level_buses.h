#pragma once

#include "game/prelude.h"

namespace Quorvel {

// The events of a level reach only the level's own objects. The buses take them on to the rest of the game.

/// Lets a level act on the craft, and tells it when the transition-in is over.
class QVPlayerBus : public Component {
public:
    static void Describe(Schema<QVPlayerBus>& schema);

    void SetPlayerRevivePos(Ref<Object> target);
    void DeactivateCurrentCheckpoint();

    /// These take the stick away and bring it back as well.
    void AddFreezeCount();
    void ReduceFreezeCount();

    Event<> onSceneTransitionInComplete;  ///< Also for a level that starts later than that.

private:
    void Start() override;
};

/// Lets a level set the noise on the screen and open its bridges.
class QVEffectBus : public Component {
public:
    static void Describe(Schema<QVEffectBus>& schema);

    void SetNoiseLevel(float level);
    void ActivateStarBridge(Ref<Object> target);
};

/// Lets a level count a meeting with the ghost.
class QVStatisticsBus : public Component {
public:
    static void Describe(Schema<QVStatisticsBus>& schema);

    void AddMeetGhostCount();
};

}  // namespace Quorvel
