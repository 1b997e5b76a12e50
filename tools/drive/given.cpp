/*
 * Builds a save by driving the game's own director and stores instead of writing a file by hand.
 * MakeSave starts at the title, hands each KEY=VALUE word to Apply and saves at the end. The words
 * take effect in order, each on the state that the ones before it left.
 */
#include "drive/given.h"

#include "engine/core/strings.h"
#include "game/director/game_director.h"
#include "game/save/data_store_manager.h"
#include "game/save/game_feature_store.h"
#include "game/save/item_store.h"
#include "game/story/story_manager.h"

namespace drive {
namespace {

using namespace Quorvel;

// The position in kEnumNames is taken as the enum's value, so the table must list the names in
// order from 0. An empty name is refused even if the table has an empty entry.
template <class Enum>
Enum Named(std::string_view name) {
    const auto found = std::ranges::find(kEnumNames<Enum>, name);
    if (found == kEnumNames<Enum>.end() || name.empty()) throw Error("there is no {} \"{}\"", TypeName<Enum>(), name);
    return static_cast<Enum>(found - kEnumNames<Enum>.begin());
}

ink::Value StoryValue(std::string_view text) {
    // The first type that fits wins: `true` becomes a bool, `12` a number and other text a string.
    if (text == "true" || text == "false") return text == "true";
    if (const auto number = ParseInt(text)) return *number;
    return std::string(text);
}

void OpenParcels() {
    ItemStore& items = *ItemStore::Instance;
    while (const auto parcel = items.TryDequeueExpress(&items)) {
        // The parcel is read before it is released.
        GameFeatureStore::Instance->AddFeature(parcel->command.value);
        items.ReleaseExpressData(parcel);
    }
}

/// Does what lies between a won level and the free desk.
void Settle(GameDirector& director) {
    director.ClearCurrentQuest(false);
    director.ClearNovelToPlay();
    OpenParcels();
}

void Win(GameDirector& director, std::string_view quest) {
    // FinishCurrentQuest takes no name, so the quest must be made the current one first.
    director.SetCurrentQuest(quest, false);
    director.FinishCurrentQuest();
}

void Apply(GameDirector& director, std::string_view key, std::string_view value) {
    if (key == "won") {
        // `won=a,b` wins a, settles it, then does the same for b. `just-won=a,b` wins both and
        // settles neither.
        for (const std::string_view quest : Split(value, ',')) {
            Win(director, quest);
            Settle(director);
        }
    } else if (key == "just-won") {
        for (const std::string_view quest : Split(value, ',')) Win(director, quest);
    } else if (key == "target") {
        director.SetCurrentQuest(value, false);
    } else if (key == "scene") {
        director.SetCurrentScene(Named<GameDirector::Scene>(value));
    } else if (key == "entry") {
        director.EnterTitle = Named<GameDirector::EnterTitleMethod>(value);
    } else if (key.starts_with('$')) {
        StoryManager::Instance->SetVariable(key.substr(1), StoryValue(value));
    } else {
        throw Error("expected won, just-won, target, scene, entry or $variable, not \"{}\"", key);
    }
}

}  // namespace

void MakeSave(Words& words) {
    GameDirector& director = *GameDirector::Instance;
    // Comes before the words, so that a `scene` among them has the last say.
    director.SetCurrentScene(GameDirector::Scene::Title);
    while (!words.IsEmpty()) {
        const std::string word = words.Text("KEY=VALUE");
        const auto parts = Split(word, '=');
        // A value cannot contain `=`, since `a=b=c` splits into three parts.
        if (parts.size() != 2) throw Error("expected KEY=VALUE, not \"{}\"", word);
        Apply(director, parts[0], parts[1]);
    }

    // A won quest stays the current one only as far as the loading scene.
    if (director.CurrentQuestFinished() && director.CurrentScene() != GameDirector::Scene::Loading) {
        // Decided after all the words, because a `scene` may follow `just-won`.
        director.ClearCurrentQuest(true);
    }
    DataStoreManager::Instance->SaveToDisk();
}

}  // namespace drive
