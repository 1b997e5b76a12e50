/*
 * Turns clock readings into a save's times and play time. While a TimeRecordMarker is counted,
 * Update adds the real seconds that pass to gameTime; Serialize stamps the record, and the getters
 * give elapsed time in whole minutes.
 */
#include "game/save/meta_store.h"

#include <chrono>
#include <limits>

namespace Quorvel {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;

/// Any number may stand in a save, and the clock may be anywhere.
int WholeMinutes(double seconds) {
    constexpr double kLimit = std::numeric_limits<int>::max();
    // Clamped as a double, since casting a value outside the range of int is undefined. 125
    // seconds give 2, and -30 give -1 because floor rounds down.
    return static_cast<int>(std::clamp(std::floor(seconds / kSecondsPerMinute), -kLimit, kLimit));
}

}  // namespace

void MetaStoreData::Fields(Archive& archive) {
    archive.Field("createTime", createTime)
        .Field("lastSaveTime", lastSaveTime)
        .Field("saveTimes", saveTimes)
        .Field("formatVersion", formatVersion)
        .Field("gameVersion", gameVersion)
        .Field("gameTime", gameTime);
}

void MetaStore::Update() {
    if (_timeRecordMarkerCount > 0) _data.gameTime += Clock::Get().RealDelta();
}

int MetaStore::GetMinutesSinceLastSave() const {
    return WholeMinutes(std::chrono::duration<double>(Application::Get().Now() - _data.lastSaveTime).count());
}

std::string MetaStore::GetLastSaveTimeString() const {
    const int minutes = GetMinutesSinceLastSave();
    // Also covers a clock set back behind the last save, which gives negative minutes.
    if (minutes <= 0) return "不到 1 分钟前";
    if (minutes > kMinutesPerHour) return "超过 1 小时前";
    return fmt::format(" {} 分钟前", minutes);
}

std::string MetaStore::GetFormatPlayTime() const {
    const int minutes = WholeMinutes(_data.gameTime);
    return minutes <= 0 ? "不到 1 分钟" : fmt::format("{} 分钟", minutes);
}

void MetaStore::Load(const std::optional<Bytes>& data) {
    if (data) {
        _data = Decode<MetaStoreData>(*data);
    } else {
        const DateTime now = Application::Get().Now();
        _data = {.createTime = now, .lastSaveTime = now, .gameVersion = Application::Get().Version()};
    }
}

Bytes MetaStore::Serialize() {
    // Changed before encoding, so the bytes already count this save.
    ++_data.saveTimes;
    _data.lastSaveTime = Application::Get().Now();
    return Encode(_data);
}

void TimeRecordMarker::Start() {
    // Kept so that OnDestroy lowers the count on the same store, whatever Instance refers to by
    // then.
    _countedBy = MetaStore::Instance;
    _countedBy->AddTimeRecordMarkerCount();
}

void TimeRecordMarker::OnDestroy() {
    if (_countedBy) _countedBy->ReduceTimeRecordMarkerCount();
}

}  // namespace Quorvel
