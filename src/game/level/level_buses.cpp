/*
 * Turns operations called from scene data into calls on the game's singletons, and turns the end
 * of the scene transition into an event for the level. The buses hold no state of their own, so
 * each call acts at once on whatever instance is current.
 */
#include "game/level/level_buses.h"

#include "game/director/qv_flow_manager.h"
#include "game/level/checkpoint.h"
#include "game/level/qv_effect_system.h"
#include "game/level/qv_player_controller.h"
#include "game/level/qv_player_life.h"
#include "game/level/virtual_joystick.h"
#include "game/quest_ui/qv_noise_overlay.h"
#include "game/save/statistics_store.h"

namespace Quorvel {

void QVPlayerBus::Describe(Schema<QVPlayerBus>& schema) {
    schema.Event("onSceneTransitionInComplete", &QVPlayerBus::onSceneTransitionInComplete)
        .Operation("SetPlayerRevivePos", &QVPlayerBus::SetPlayerRevivePos)
        .Operation("DeactivateCurrentCheckpoint", &QVPlayerBus::DeactivateCurrentCheckpoint)
        .Operation("AddFreezeCount", &QVPlayerBus::AddFreezeCount)
        .Operation("ReduceFreezeCount", &QVPlayerBus::ReduceFreezeCount);
}

// The life component is looked up on the craft's own object, so the controller and QVPlayerLife
// must sit together.
void QVPlayerBus::SetPlayerRevivePos(Ref<Object> target) {
    QVPlayerController::Instance->Get<QVPlayerLife>()->SetRevivePosition(target);
}

void QVPlayerBus::DeactivateCurrentCheckpoint() {
    // Without an active checkpoint this does nothing.
    if (const Ref<Checkpoint> active = Checkpoint::ActiveCheckpoint()) active->Deactivate(true);
}

void QVPlayerBus::AddFreezeCount() {
    // The controller counts its freezes, so each call here needs its own ReduceFreezeCount before
    // input returns.
    QVPlayerController::Instance->AddFreezeCount();
    VirtualJoystick::Current->Hide();
}

void QVPlayerBus::ReduceFreezeCount() {
    QVPlayerController::Instance->ReduceFreezeCount();
    VirtualJoystick::Current->Show();
}

void QVPlayerBus::Start() {
    // A transition that is already over is answered at once, because a listener added now would
    // have missed its end. Otherwise the event is passed on when it comes.
    if (QVFlowManager::Instance->TransitionInComplete()) {
        onSceneTransitionInComplete.Raise();
    } else {
        QVFlowManager::Instance->OnTransitionInComplete.Add(this, [this] { onSceneTransitionInComplete.Raise(); });
    }
}

void QVEffectBus::Describe(Schema<QVEffectBus>& schema) {
    schema.Operation("SetNoiseLevel", &QVEffectBus::SetNoiseLevel)
        .Operation("ActivateStarBridge", &QVEffectBus::ActivateStarBridge);
}

void QVEffectBus::SetNoiseLevel(float level) {
    QVNoiseOverlay::Instance->SetLevel(level);
}

void QVEffectBus::ActivateStarBridge(Ref<Object> target) {
    // The Ref argument picks the PlayEffect overload that works on an object, the one that handles
    // this name.
    QVEffectSystem::PlayEffect(QVEffectSystem::kActivateStarBridge, target);
}

void QVStatisticsBus::Describe(Schema<QVStatisticsBus>& schema) {
    schema.Operation("AddMeetGhostCount", &QVStatisticsBus::AddMeetGhostCount);
}

void QVStatisticsBus::AddMeetGhostCount() {
    StatisticsStore::Instance->AddMeetGhostCount();
}

}  // namespace Quorvel
