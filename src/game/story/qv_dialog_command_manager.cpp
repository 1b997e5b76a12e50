/*
 * Turns dialogue codes into queued actions and runs them once the dialogue has ended.
 * HandleCommand needs a satellite in contact. Each action captures what it will work on, since the
 * contact may be over by the time it runs.
 */
#include "game/story/qv_dialog_command_manager.h"

#include "engine/core/strings.h"
#include "game/level/qv_effect_system.h"
#include "game/level/satellite_npc.h"
#include "game/quest_ui/qv_notification.h"
#include "game/story/qv_contact_manager.h"

namespace Quorvel {

void QVDialogCommandManager::Describe(Schema<QVDialogCommandManager>& schema) {
    schema.Field("satHideNotifyString", &QVDialogCommandManager::satHideNotifyString)
        .Field("delayHideSatTime", &QVDialogCommandManager::delayHideSatTime)
        .Operation("HandleDialogEnd", &QVDialogCommandManager::HandleDialogEnd);
}

void QVDialogCommandManager::HandleCommand(const PerformCodeCommand& command) {
    const Ref<SatelliteNPC> target = Get<QVContactManager>()->Target();
    if (command.Command == "activate") {
        QueueActivation(*target, command.Value);
    } else if (command.Command == "hide") {
        _dialogEndActions.push([this, target] { StartRoutine(DelayHideSat(target)); });
    }
}

void QVDialogCommandManager::QueueActivation(const SatelliteNPC& target, std::string_view value) {
    const std::vector<std::string_view> parts = Split(value, ',');
    // Only "bridge" can be activated, and other values are ignored.
    if (parts[0] != "bridge") return;

    // "bridge" alone means slot 0, and "bridge,2" the third slot.
    const std::string_view number = parts.size() > 1 ? parts[1] : "0";
    const std::optional<int> slot = ParseInt(number);
    // Checked as the command is noted, so the error reaches the caller while it still has the line
    // at hand. With two slots, only 0 and 1 pass.
    if (!slot || *slot < 0 || *slot >= std::ssize(target.objectSlots)) {
        throw Error("{} has no slot \"{}\"", target.GetObject().Path(), number);
    }
    const Ref<Object> bridge = target.objectSlots[*slot];
    _dialogEndActions.push([bridge] { QVEffectSystem::PlayEffect(QVEffectSystem::kActivateStarBridge, bridge); });
}

Routine QVDialogCommandManager::DelayFlushActions() {
    co_await NextFrame();
    // Runs the oldest first. A hide only starts its routine here, so the actions behind it do not
    // wait out its delay.
    for (; !_dialogEndActions.empty(); _dialogEndActions.pop()) Guard(_dialogEndActions.front());
}

Routine QVDialogCommandManager::DelayHideSat(Ref<SatelliteNPC> target) {
    // The collider goes off at once, while the satellite itself stays until the delay is over.
    target->circleCollider->SetEnabled(false);
    co_await Seconds(delayHideSatTime);
    QVNotification::Push(satHideNotifyString.Resolve());
    target->Hide();
}

}  // namespace Quorvel
