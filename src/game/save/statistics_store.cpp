/*
 * Unlocks achievements at the moment a counter reaches its mark, and lends the story a function
 * for reading counts. The counters live in the inherited record, so Recover can take them back to
 * the last snapshot.
 */
#include "game/save/statistics_store.h"

#include "game/platform/achievement_manager.h"
#include "game/story/story_manager.h"

namespace Quorvel {
namespace {

constexpr std::pair<int, std::string_view> kStardustAchievements[] = {{100, "100SP"}, {500, "500SP"}};

}  // namespace

void GameStatisticsData::Fields(Archive& archive) {
    archive.Field("meetGhostSatTimes", meetGhostSatTimes)
        .Field("totalStardust", totalStardust)
        .Field("deathCount", deathCount)
        .Field("satInteractCount", satInteractCount)
        .Field("checkpointCount", checkpointCount)
        .Field("expressCount", expressCount);
}

void StatisticsStore::Start() {
    StoryManager::Instance->GetStatistics.Set(this, &StatisticsStore::GetStatistics);
}

void StatisticsStore::AddMeetGhostCount() {
    if (++_record.meetGhostSatTimes == 1) AchievementManager::Instance->Unlock("FirstGhosto");
}

void StatisticsStore::AddTotalStardust(int amount) {
    const int before = _record.totalStardust;
    for (const auto& [needed, achievement] : kStardustAchievements) {
        // True only for the addition that crosses the mark: 90 plus 20 passes 100, while a later
        // 110 plus 20 does not. One large addition can cross both marks.
        if (before < needed && before + amount >= needed) AchievementManager::Instance->Unlock(achievement);
    }
    _record.totalStardust += amount;
}

void StatisticsStore::AddExpressCount() {
    if (++_record.expressCount == 1) AchievementManager::Instance->Unlock("FirstExpress");
}

ink::Value StatisticsStore::GetStatistics(std::string_view name) const {
    // The story's name for this count differs from the field's, meetGhostSatTimes.
    return name == "meetGhostCount" ? ink::Value(MeetGhostCount()) : ink::Value();
}

}  // namespace Quorvel
