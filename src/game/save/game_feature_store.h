#pragma once

#include <set>
#include <string>
#include <string_view>

#include "game/save/data_store.h"

namespace Quorvel {

/// The unlocked features, as they are saved.
struct GameFeatureStoreData {
    void Fields(Archive& archive) { archive.Field("activeFeatures", activeFeatures); }

    std::set<std::string, std::less<>> activeFeatures;
};

/// The features that parcels have unlocked.
class GameFeatureStore : public RecoverableRecordStore<GameFeatureStoreData> {
public:
    static inline Ref<GameFeatureStore> Instance;

    void AddFeature(const std::string& feature) {
        if (_record.activeFeatures.insert(feature).second) onFeatureUnlock.Raise(feature);
    }
    bool GetFeature(std::string_view feature) const { return _record.activeFeatures.contains(feature); }

    /// Raised for a feature that was locked until now.
    Event<std::string> onFeatureUnlock;

private:
    void Awake() override { Instance = this; }
};

}  // namespace Quorvel
