/*
 * Queues closed bridges and plays the sequence that shows them opening. Either a stage of the
 * sequence or its callback empties the queue.
 */
#include "game/level/star_bridge_activation.h"

#include "game/director/period_event_caller.h"
#include "game/level/star_bridge.h"
#include "game/quest_ui/qv_notification.h"

namespace Quorvel {

void StarBridgeActivation::Describe(Schema<StarBridgeActivation>& schema) {
    schema.Needs<PeriodEventCaller>()
        .Field("activateCam", &StarBridgeActivation::activateCam)
        .Field("notificationString", &StarBridgeActivation::notificationString)
        .Operation("ActivateBridge", &StarBridgeActivation::ActivateBridge)
        .Operation("Notify", &StarBridgeActivation::Notify);
}

void StarBridgeActivation::Activate(Ref<Object> target) {
    const Ref<StarBridge> bridge = target->Get<StarBridge>();
    if (bridge->Activated()) return;

    // A bridge asked for twice before it opens is queued twice, but its second activation returns
    // at once.
    _bridgesToActivate.push_back(bridge);
    activateCam->follow = target;

    // A bridge that is asked for too late for its stage opens when the sequence ends.
    Get<PeriodEventCaller>()->Call([this] { ActivateBridge(); });
}

void StarBridgeActivation::ActivateBridge() {
    // The list is emptied before any bridge opens, so a request made by a listener goes into a
    // fresh list and not the one being walked. A second call finds nothing left to open.
    for (const Ref<StarBridge>& bridge : std::exchange(_bridgesToActivate, {})) bridge->Activate();
}

void StarBridgeActivation::Notify() {
    QVNotification::Push(notificationString.Resolve());
}

}  // namespace Quorvel
