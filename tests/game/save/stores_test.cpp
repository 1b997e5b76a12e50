/*
 * Checks the parcel queue, the wording for the last save and the play time directly on their
 * stores, passing records from Serialize to Load without going through a file. Wall clock and
 * frame time are both set by the tests, so hours and minutes pass without waiting.
 */
#include "game/game_test.h"
#include "game/save/item_store.h"
#include "game/save/meta_store.h"

namespace Quorvel {
namespace {

using namespace std::chrono_literals;
using Stores = GameTest;

TEST_F(Stores, AParcelIsLostNeitherByQuittingNorByLeavingWhileItIsOpened) {
    const auto items = ItemStore::Instance;
    items->EnqueueExpress("Telescope");
    items->EnqueueExpress("Photo");
    Object& desk = LoadScene("- name: Desk");

    // The desk is passed as the holder of the parcel. Until it is released, the parcel leaves the
    // count but is not yet used up.
    const auto first = items->TryDequeueExpress(&desk);
    EXPECT_EQ(first.Name(), "Telescope");
    // Releasing completes the delivery, so this parcel does not return when the desk goes away.
    items->ReleaseExpressData(first);
    EXPECT_EQ(items->TryDequeueExpress(&desk).Name(), "Photo");
    EXPECT_FALSE(items->TryDequeueExpress(&desk));
    EXPECT_EQ(items->ExpressCount(), 0);
    // Photo is still held here, and the record has to include it or quitting now would lose it.
    const Bytes saved = items->Serialize();

    // Destroying the holder puts its unreleased parcel back into the queue.
    desk.Destroy();
    EXPECT_EQ(items->ExpressCount(), 1);
    items->Load(saved);
    EXPECT_EQ(items->ExpressCount(), 1);
    EXPECT_EQ(items->TryDequeueExpress(items.Get()).Name(), "Photo");
}

TEST_F(Stores, AParcelThatTheContentNoLongerHasIsDropped) {
    // Neither an unknown name nor one that leads out of the folder may stop the valid entry after
    // it from loading.
    const std::map<std::string, std::vector<std::string>> record{{"expressPathArray", {"Gone", "../Palette", "Photo"}}};
    ItemStore::Instance->Load(Encode(record));
    EXPECT_EQ(ItemStore::Instance->ExpressCount(), 1);
}

TEST_F(Stores, TellsHowLongAgoTheLastSaveWas) {
    wallClock += 5h;
    const DateTime saved = wallClock;
    MetaStore::Instance->Load(MetaStore::Instance->Serialize());

    // Minutes are rounded down, so 60 minutes and 59 seconds still reads as 60. A clock that was
    // set back by three hours gets the shortest wording instead of a negative time.
    const std::pair<std::chrono::seconds, std::string_view> cases[] = {{-3h, "不到 1 分钟前"},
                                                                       {59s, "不到 1 分钟前"},
                                                                       {60s, " 1 分钟前"},
                                                                       {60min + 59s, " 60 分钟前"},
                                                                       {61min, "超过 1 小时前"}};
    for (const auto& [since, words] : cases) {
        wallClock = saved + since;
        EXPECT_EQ(MetaStore::Instance->GetLastSaveTimeString(), words);
    }
}

TEST_F(Stores, PlayTimeRunsOnceInRealTimeWhileAnyMarkerExists) {
    const auto afterSeconds = [this](int seconds) {
        RunFrames(seconds * 10, 0.1f);
        return MetaStore::Instance->GetFormatPlayTime();
    };
    // This marker is destroyed before a frame has run, and it must not upset the count of the
    // markers after it.
    LoadScene("- {name: NeverStarted, TimeRecordMarker: {}}").Destroy();
    Object& scene = LoadScene("[{name: A, TimeRecordMarker: {}}, {name: B, TimeRecordMarker: {}}]");
    Clock::Get().timeScale = 0;
    // Two markers for 59 seconds count once. Counted twice they would make 118 seconds and already
    // read as a minute.
    EXPECT_EQ(afterSeconds(59), "不到 1 分钟");
    ObjectAt("A").Destroy();
    // One marker is left and keeps the time running: 59 and 2 make 61 seconds.
    EXPECT_EQ(afterSeconds(2), "1 分钟");
    scene.Destroy();
    // Without a marker the 120 seconds are not added, otherwise this would read three minutes.
    EXPECT_EQ(afterSeconds(120), "1 分钟");
}

}  // namespace
}  // namespace Quorvel
