/*
 * Connects feature unlocking with events authored in a scene. The checker answers on demand, or at
 * start if asked to, by raising one of two events. The listener rejects duplicate names in
 * `Awake`, then subscribes to the store in `Start` and passes an unlock to the entry of that name.
 */
#include "game/director/feature_gates.h"

#include "game/save/game_feature_store.h"

namespace Quorvel {

void GameFeatureChecker::Describe(Schema<GameFeatureChecker>& schema) {
    schema.Required("featureName", &GameFeatureChecker::featureName)
        .Field("checkOnStart", &GameFeatureChecker::checkOnStart)
        .Event("onCheckPass", &GameFeatureChecker::onCheckPass)
        .Event("onCheckFail", &GameFeatureChecker::onCheckFail)
        .Operation("Check", &GameFeatureChecker::Check);
}

void GameFeatureChecker::Start() {
    if (checkOnStart) Check();
}

void GameFeatureChecker::Check() {
    (GameFeatureStore::Instance->GetFeature(featureName) ? onCheckPass : onCheckFail).Raise();
}

void GameFeatureUnlockListener::UnlockEvent::Describe(Schema<UnlockEvent>& schema) {
    schema.Required("featureName", &UnlockEvent::featureName).Event("onFeatureUnlock", &UnlockEvent::onFeatureUnlock);
}

void GameFeatureUnlockListener::Describe(Schema<GameFeatureUnlockListener>& schema) {
    schema.Field("events", &GameFeatureUnlockListener::events);
}

void GameFeatureUnlockListener::Awake() {
    for (const UnlockEvent& event : events) {
        // `EventFor` returns the first match, so for the names a, b, a the third entry gets the
        // address of the first and is caught. Left in, it would never be raised.
        if (EventFor(event.featureName) != &event) throw Error("the feature \"{}\" is listed twice", event.featureName);
    }
}

void GameFeatureUnlockListener::Start() {
    GameFeatureStore::Instance->onFeatureUnlock.Add(this, [this](const std::string& feature) {
        if (UnlockEvent* event = EventFor(feature)) event->onFeatureUnlock.Raise(feature);
    });
}

GameFeatureUnlockListener::UnlockEvent* GameFeatureUnlockListener::EventFor(const std::string& feature) {
    // The result points into `events`, so it lasts only until that vector is changed.
    const auto found = std::ranges::find(events, feature, &UnlockEvent::featureName);
    return found == events.end() ? nullptr : &*found;
}

}  // namespace Quorvel
