/*
 * Stores one-time markers as an int mask for each scene name and converts them to and from saved
 * bytes. Readers and setters reach the manager through its Instance and use the name of the scene
 * their own object is in, so the same id in two scenes means two markers. Load replaces everything
 * held in memory.
 */
#include "game/director/tutorial_markers.h"

#include <vector>

#include "engine/core/serializer.h"

namespace Quorvel {
namespace {

constexpr unsigned kMarkersPerScene = 32;

/// The markers as they are saved: a bit mask for each scene.
struct TutorialMarkerData {
    struct Data {
        void Fields(Archive& archive) { archive.Field("key", key).Field("value", value); }

        std::string key;
        int value = 0;
    };

    void Fields(Archive& archive) { archive.Field("dataArray", dataArray); }

    std::vector<Data> dataArray;
};

int BitOf(int markerId) {
    // Id 33 falls on bit 1, the same as id 1. The cast keeps the remainder from being negative: id
    // -1 gives bit 31.
    return 1 << (static_cast<unsigned>(markerId) % kMarkersPerScene);
}

bool IsSet(const Component& user, int markerId) {
    return TutorialMarkerManager::Instance->GetMarkerFromScene(user.GetObject().SceneName(), markerId);
}

}  // namespace

bool TutorialMarkerManager::GetMarkerFromScene(const std::string& sceneName, int markerId) {
    // Looking up an unknown scene adds it with an empty mask, which is why this method is not
    // const and why Serialize may list scenes without a marker. The test is != 0 because bit 31
    // makes the int negative.
    return (_sceneMarkerDictionary[sceneName] & BitOf(markerId)) != 0;
}

void TutorialMarkerManager::SetMarkerFromScene(const std::string& sceneName, int markerId) {
    _sceneMarkerDictionary[sceneName] |= BitOf(markerId);
}

void TutorialMarkerManager::Load(const std::optional<Bytes>& data) {
    const auto saved = DecodeOrNew<TutorialMarkerData>(data);
    _sceneMarkerDictionary.clear();
    for (const auto& [scene, mask] : saved.dataArray) {
        // Two masks for one scene are treated as an error and not merged.
        if (!_sceneMarkerDictionary.emplace(scene, mask).second) throw Error("the scene {} is listed twice", scene);
    }
}

Bytes TutorialMarkerManager::Serialize() const {
    TutorialMarkerData saved;
    for (const auto& [scene, mask] : _sceneMarkerDictionary) saved.dataArray.push_back({scene, mask});
    return Encode(saved);
}

void TutorialMarkerReader::Describe(Schema<TutorialMarkerReader>& schema) {
    schema.Field("markerId", &TutorialMarkerReader::markerId)
        .Field("checkOnStart", &TutorialMarkerReader::checkOnStart)
        .Event("onMarkerOffDetected", &TutorialMarkerReader::onMarkerOffDetected)
        .Operation("Check", &TutorialMarkerReader::Check);
}

void TutorialMarkerReader::Start() {
    if (checkOnStart) Check();
}

void TutorialMarkerReader::Check() {
    // Reading does not set the marker, so the event comes at every check until a setter has run.
    if (!IsSet(*this, markerId)) onMarkerOffDetected.Raise();
}

void TutorialMarkerSetter::Describe(Schema<TutorialMarkerSetter>& schema) {
    schema.Field("markerId", &TutorialMarkerSetter::markerId)
        .Event("onMarkerTurnOn", &TutorialMarkerSetter::onMarkerTurnOn)
        .Operation("Set", &TutorialMarkerSetter::Set);
}

void TutorialMarkerSetter::Start() {
    // A marker restored from a save counts as set, so Set then does nothing.
    _alreadySet = IsSet(*this, markerId);
}

void TutorialMarkerSetter::Set() {
    // The flag goes up before the event, so a listener that calls Set again returns here.
    if (std::exchange(_alreadySet, true)) return;
    TutorialMarkerManager::Instance->SetMarkerFromScene(GetObject().SceneName(), markerId);
    onMarkerTurnOn.Raise();
}

}  // namespace Quorvel
