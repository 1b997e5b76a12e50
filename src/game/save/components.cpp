/*
 * Registers the save components in two groups, the manager, portal, settings and marker first and
 * the stores after them. Types are passed as template arguments, so a new one needs its header
 * included above and its name in a list.
 */
#include "game/components.h"

#include "game/save/data_portal.h"
#include "game/save/data_store_manager.h"
#include "game/save/forwarding_stores.h"
#include "game/save/game_feature_store.h"
#include "game/save/game_settings.h"
#include "game/save/item_store.h"
#include "game/save/meta_store.h"
#include "game/save/stardust_store.h"
#include "game/save/statistics_store.h"
#include "game/save/story_store.h"

namespace Quorvel {

void RegisterSaveComponents(Registry& registry) {
    registry.Add<DataStoreManager, DataPortal, GameSettings, TimeRecordMarker>();
    registry.Add<GameDirectorStore, GameFeatureStore, ItemStore, MetaStore, StardustStore, StatisticsStore, StoryStore,
                 TutorialStore>();
}

}  // namespace Quorvel
