#pragma once

#include <string>

#include "engine/core/application.h"
#include "game/save/data_store.h"

namespace Quorvel {

/// What a save says about itself.
struct MetaStoreData {
    void Fields(Archive& archive);

    DateTime createTime;
    DateTime lastSaveTime;
    int saveTimes = 0;
    int formatVersion = 0;
    std::string gameVersion;  ///< The one that began this game.
    float gameTime = 0;       ///< Seconds played.
};

/// Knows when the game was begun and last saved, and for how long it has been played.
class MetaStore : public DataStore {
public:
    static inline Ref<MetaStore> Instance;

    int GetMinutesSinceLastSave() const;

    /// The words that follow "游戏上次保存于".
    std::string GetLastSaveTimeString() const;
    std::string GetFormatPlayTime() const;

    // Play time runs, in real time, while the count is above zero.
    void AddTimeRecordMarkerCount() { ++_timeRecordMarkerCount; }
    void ReduceTimeRecordMarkerCount() { --_timeRecordMarkerCount; }

    void Load(const std::optional<Bytes>& data) override;

    /// Counts as a save, whether or not the bytes reach the disk.
    Bytes Serialize() override;

private:
    void Awake() override { Instance = this; }
    void Update() override;

    MetaStoreData _data;
    int _timeRecordMarkerCount = 0;
};

/// Makes the time spent in its scene count as play time.
class TimeRecordMarker : public Component {
private:
    void Start() override;
    void OnDestroy() override;

    Ref<MetaStore> _countedBy;
};

}  // namespace Quorvel
