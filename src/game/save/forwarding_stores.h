#pragma once

#include "game/director/game_director.h"
#include "game/director/tutorial_markers.h"
#include "game/save/data_store.h"

namespace Quorvel {

/// Gives the director its place in the save file. The story's and the parcels' stores must come before it.
class GameDirectorStore : public DataStore {
public:
    static void Describe(Schema<GameDirectorStore>& schema) { schema.Field("director", &GameDirectorStore::director); }

    void Load(const std::optional<Bytes>& data) override { director->Load(data); }
    Bytes Serialize() override { return director->Serialize(); }

    Ref<GameDirector> director;
};

/// Gives the tutorial markers their place in the save file.
class TutorialStore : public DataStore {
public:
    static void Describe(Schema<TutorialStore>& schema) {
        schema.Field("markerManager", &TutorialStore::markerManager);
    }

    void Load(const std::optional<Bytes>& data) override { markerManager->Load(data); }
    Bytes Serialize() override { return markerManager->Serialize(); }

    Ref<TutorialMarkerManager> markerManager;
};

}  // namespace Quorvel
