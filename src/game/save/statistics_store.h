#pragma once

#include <string_view>

#include "game/save/data_store.h"
#include "ink/story.h"

namespace Quorvel {

/// The counters, as they are saved.
struct GameStatisticsData {
    void Fields(Archive& archive);

    int meetGhostSatTimes = 0;
    int totalStardust = 0;
    int deathCount = 0;
    int satInteractCount = 0;
    int checkpointCount = 0;
    int expressCount = 0;
};

/// Counts what the player does, unlocks the achievements that go by a count, and answers the story's questions.
class StatisticsStore : public RecoverableRecordStore<GameStatisticsData> {
public:
    static inline Ref<StatisticsStore> Instance;

    void AddMeetGhostCount();
    void AddTotalStardust(int amount);
    void AddDeathCount() { ++_record.deathCount; }
    void AddSatInteractCount() { ++_record.satInteractCount; }
    void AddCheckpointCount() { ++_record.checkpointCount; }
    void AddExpressCount();

    const GameStatisticsData& Counters() const { return _record; }
    int MeetGhostCount() const { return _record.meetGhostSatTimes; }

    /// Knows "meetGhostCount"; anything else has no value.
    ink::Value GetStatistics(std::string_view name) const;

private:
    void Awake() override { Instance = this; }
    void Start() override;
};

}  // namespace Quorvel
