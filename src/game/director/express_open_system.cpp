/*
 * Carries one parcel from opening to release. `Open` stores it and starts the timed sequence,
 * after which the scene calls the two handlers. Signing has to come before completion, because
 * completion empties the slot that signing reads.
 */
#include "game/director/express_open_system.h"

#include "game/save/data_store_manager.h"
#include "game/save/game_feature_store.h"
#include "game/save/item_store.h"
#include "game/save/statistics_store.h"

namespace Quorvel {

void ExpressOpenSystem::Describe(Schema<ExpressOpenSystem>& schema) {
    schema.Field("openEvent", &ExpressOpenSystem::openEvent)
        .Field("descriptionText", &ExpressOpenSystem::descriptionText)
        .Event("onExpressOpenComplete", &ExpressOpenSystem::onExpressOpenComplete)
        .Operation("HandleExpressSign", &ExpressOpenSystem::HandleExpressSign)
        .Operation("HandleExpressOpenComplete", &ExpressOpenSystem::HandleExpressOpenComplete);
}

void ExpressOpenSystem::Open(Asset<ExpressItemData> itemData) {
    _currentExpress = itemData;
    descriptionText->SetText(itemData->description);
    openEvent->Call();
}

void ExpressOpenSystem::HandleExpressSign() const {
    const ExpressCommand& command = _currentExpress->command;
    // Commands of other types have no effect here.
    if (command.type == ExpressCommand::Type::GameFeature) GameFeatureStore::Instance->AddFeature(command.value);
}

void ExpressOpenSystem::HandleExpressOpenComplete() {
    // Empties the slot before listeners hear of it, so one that opens the next parcel at once does
    // not have it wiped afterwards.
    const Asset<ExpressItemData> opened = std::exchange(_currentExpress, {});
    ItemStore::Instance->ReleaseExpressData(opened);
    onExpressOpenComplete.Raise(opened);
    StatisticsStore::Instance->AddExpressCount();
    DataStoreManager::Instance->DelaySaveToDisk();
}

}  // namespace Quorvel
