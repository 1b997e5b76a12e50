/*
 * Puts the save file through restarts, account changes, write failures and damage, and checks what
 * the stores hold afterwards. A save is a sealed container that maps a key for each store to its
 * encoded record, with the one before it kept as a backup. The banked stardust works as a label:
 * its amount tells which save was loaded. StartEngine behaves like a crash and QuitAndRestart like
 * an orderly exit, so choosing between them decides whether a pending save survives.
 */
#include <set>

#include "engine/core/files.h"
#include "engine/core/sealed_file.h"
#include "game/director/game_director.h"
#include "game/director/tutorial_markers.h"
#include "game/game_test.h"
#include "game/save/data_portal.h"
#include "game/save/data_store_manager.h"
#include "game/save/game_feature_store.h"
#include "game/save/item_store.h"
#include "game/save/stardust_store.h"
#include "game/save/statistics_store.h"
#include "game/story/story_manager.h"
#include "game/ui/game_alert.h"
#include "support/file_faults.h"

namespace Quorvel {
namespace {

namespace fs = std::filesystem;
using Container = std::map<std::string, std::optional<Bytes>>;

/// The banked stardust tells the saves of these tests apart.
class SaveFile : public GameTest {
protected:
    static int Stardust() { return StardustStore::Instance->SavedAmount(); }

    static void RequestSaveOf(int stardust) {
        // The store only adds, so the difference to the present amount is passed, which is
        // negative when the label goes down.
        StardustStore::Instance->AddMount(stardust - Stardust());
        saves->DelaySaveToDisk();
    }

    void Save(int stardust) {
        RequestSaveOf(stardust);
        // The wait outlasts the save delay, so the file has been written when this returns.
        RunSeconds(1.3f);
    }

    void Edit(const std::function<void(Container&)>& change) {
        auto container = Decode<Container>(ReadSealedFile(file));
        change(container);
        // Sealing the changed container again keeps the file itself valid, so that only the
        // content of a record can be at fault.
        WriteSealedFile(file, Encode(container));
    }

    /// Whether the alert comes up with these words. It is then closed.
    bool IsTold(std::string_view words) {
        RunSeconds(0.7f);
        const bool told = Shows(words);
        // Confirming makes room for an alert that is still waiting, which lets a test check
        // several in turn.
        GameAlert::Instance->HandleConfirm();
        RunFrames(2);
        return told;
    }

    static inline const Ref<DataStoreManager>& saves = DataStoreManager::Instance;
    const fs::path file = DataFile("PD.qels");
};

TEST_F(SaveFile, BringsBackEveryStoreAndKeepsRecordsThatNobodyClaims) {
    GameDirector::Instance->SetCurrentQuest("FirstEcho", false);
    GameDirector::Instance->FinishCurrentQuest();
    StoryManager::Instance->SetVariable("echo_done", true);
    DataPortal::Story::AddLikedMoment("RainHeard");
    GameFeatureStore::Instance->AddFeature("Photo");
    StatisticsStore::Instance->AddDeathCount();
    TutorialMarkerManager::Instance->SetMarkerFromScene("TitleScene", 2);
    Save(20'000);
    // No store answers to this key. The record has to survive a load and the next save as well.
    Edit([](Container& container) { container["Retired"] = Bytes{1, 2}; });

    StartEngine();
    EXPECT_TRUE(GameDirector::Instance->CurrentQuestFinished());
    EXPECT_TRUE(StoryManager::Instance->GetVariable<bool>("echo_done"));
    EXPECT_TRUE(DataPortal::Story::GetMomentLikedInfo("RainHeard"));
    EXPECT_TRUE(GameFeatureStore::Instance->GetFeature("Photo"));
    EXPECT_EQ(StatisticsStore::Instance->Counters().deathCount, 1);
    EXPECT_TRUE(TutorialMarkerManager::Instance->GetMarkerFromScene("TitleScene", 2));
    EXPECT_EQ(ItemStore::Instance->ExpressCount(), 1);
    // The bank is capped at four digits, so 20,000 comes back as 9999.
    EXPECT_EQ(Stardust(), 9999);
    EXPECT_FALSE(GameAlert::Instance->IsShown());

    Save(1);
    EXPECT_EQ(Decode<Container>(ReadSealedFile(file))["Retired"], (Bytes{1, 2}));
}

TEST_F(SaveFile, HoldsTheGameAsItWasWhenAskedAndShowsTheBadgeUntilTheLastWrite) {
    // With game time stopped, the delay of a save has to run in real time.
    Clock::Get().timeScale = 0;
    RequestSaveOf(1);
    RunSeconds(1);
    EXPECT_FALSE(saves->IsSavingFileExist());

    RequestSaveOf(2);
    // This arrives after the request and is not part of the save: the restart finds 2, not 7.
    StardustStore::Instance->AddMount(5);
    RunSeconds(1);
    EXPECT_TRUE(saves->IsSavingFileExist() && Shows("正在保存"));
    RunSeconds(1);
    EXPECT_FALSE(Shows("正在保存"));
    StartEngine();
    EXPECT_EQ(Stardust(), 2);
}

TEST_F(SaveFile, APendingSaveOutlivesQuittingAndLoadingButNotACrash) {
    RequestSaveOf(1);
    QuitAndRestart();
    EXPECT_EQ(Stardust(), 1);

    RequestSaveOf(2);
    // The pending save has to reach the disk before the load reads it. The later crash shows that
    // it did, since 2 comes back from the file.
    saves->Load();
    EXPECT_EQ(Stardust(), 2);

    RequestSaveOf(3);
    StartEngine();
    EXPECT_EQ(Stardust(), 2);
}

TEST_F(SaveFile, APendingSaveStaysWithItsAccount) {
    saves->SetSavingPath("first");
    RequestSaveOf(1);
    // Leaving the account must not carry its pending save over to the default file. The amount in
    // memory stays as it is.
    saves->ClearSavingPath();
    RunSeconds(2);
    EXPECT_FALSE(saves->IsSavingFileExist());
    EXPECT_EQ(Stardust(), 1);

    saves->SetSavingPath("second");
    // An account without a file starts from nothing instead of inheriting the amount in memory.
    EXPECT_EQ(Stardust(), 0);
    RequestSaveOf(2);
    // The switch happens with the save of 2 still pending, and that save must go to "second" and
    // not to "first".
    saves->SetSavingPath("first");
    RunSeconds(2);
    EXPECT_EQ(Stardust(), 1);
    saves->SetSavingPath("second");
    EXPECT_EQ(Stardust(), 2);

    // The name becomes part of a file name, so an empty one, separators, dots and spaces are
    // refused.
    for (const char* name : {"", "..", "../first", "/tmp/x", "a.b", "a b"}) {
        EXPECT_THROW(saves->SetSavingPath(name), Error) << name;
    }
}

TEST_F(SaveFile, TheResetLeavesNothingToComeBack) {
    Save(1);
    Save(2);
    // At this point there is a file, a backup and a pending save, and the reset has to deal with
    // all three.
    RequestSaveOf(3);
    EXPECT_TRUE(saves->DeleteSavingFile());
    saves->Load();
    RunSeconds(2);
    EXPECT_FALSE(Shows("正在保存"));

    // Quitting normally writes what is pending, so an empty folder shows that the reset also
    // cancelled the request.
    QuitAndRestart();
    EXPECT_TRUE(fs::is_empty(file.parent_path()));
    EXPECT_EQ(Stardust(), 0);
}

TEST_F(SaveFile, ALevelCountsOnlyOnceItIsApplied) {
    // The lost level has to come first, because the won one leaves the feature in the save for
    // good.
    for (const bool won : {false, true}) {
        saves->Snapshot();
        GameFeatureStore::Instance->AddFeature("Photo");
        StatisticsStore::Instance->AddCheckpointCount();
        if (won) saves->Apply();
        // The stardust is saved in both rounds, while the feature and the checkpoint count reach
        // the file only after Apply.
        Save(7);

        saves->Load();
        EXPECT_EQ(GameFeatureStore::Instance->GetFeature("Photo"), won);
        EXPECT_EQ(StatisticsStore::Instance->Counters().checkpointCount, won ? 1 : 0);
        EXPECT_EQ(Stardust(), 7);
    }
}

TEST_F(SaveFile, NoCutAndNoChangedByteIsTakenOrDestroyed) {
    Save(1);
    Save(2);
    const std::string whole = ReadFile(file);
    const fs::path aside = DataFile("PD.qels.damaged-1");
    const Ref<GameAlert>& alert = GameAlert::Instance;
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string changed = whole;
        // The amount added runs from 1 to 255 and so is never a multiple of 256, which means the
        // byte really changes. Position 0 adds 1, position 254 adds 255 and position 255 adds 1
        // again.
        changed[at] = static_cast<char>(changed[at] + 1 + at % 255);
        // Cutting at position 0 gives an empty file, which has to be recognised as damage too.
        for (const std::string& damaged : {whole.substr(0, at), changed}) {
            Overwrite(file, damaged);
            saves->Load();
            RunFrames(1);
            ASSERT_EQ(Stardust(), 1) << "at " << at;
            ASSERT_EQ(ReadFile(aside), damaged) << "at " << at;
            ASSERT_TRUE(alert->IsShown() &&
                        alert->contentText->GetText().find("已恢复到上一次保存的进度") != std::string::npos);
            alert->HandleConfirm();
            RunFrames(1);
            // With the old copy gone, the next damaged file is again set aside under number 1.
            fs::remove(aside);
        }
    }
}

TEST_F(SaveFile, ARecordThatItsStoreRefusesBringsBackThePreviousSaveWhole) {
    Save(1);
    const auto stores = Decode<Container>(ReadSealedFile(file));
    for (const auto& [key, record] : stores) {
        SCOPED_TRACE(key);
        DataPortal::Story::AddLikedMoment("Later");
        Save(2);
        // The number replaces one record at a time, and since the seal is renewed only the store
        // itself can object.
        Edit([&key = key](Container& container) { container[key] = Encode(42); });

        StartEngine();
        EXPECT_EQ(Stardust(), 1);
        // Stores that had already accepted the newer save must go back as well, or the game would
        // mix two saves.
        EXPECT_FALSE(DataPortal::Story::GetMomentLikedInfo("Later"));
        EXPECT_TRUE(IsTold("已恢复到上一次保存的进度"));
    }
}

TEST_F(SaveFile, EveryStoreTakesOrRefusesAnyDamageToItsRecord) {
    GameDirector::Instance->SetCurrentQuest("FirstEcho", false);
    DataPortal::Story::AddLikedMoment("RainHeard");
    GameFeatureStore::Instance->AddFeature("Photo");
    TutorialMarkerManager::Instance->SetMarkerFromScene("TitleScene", 2);
    Save(5);
    for (const auto& [key, record] : Decode<Container>(ReadSealedFile(file))) {
        SCOPED_TRACE(key);
        // A store's object carries the name of its record's key, which is how the right store is
        // found.
        const Ref<DataStore> store = saves->GetObject().FindChild(key)->Get<DataStore>();
        const auto offer = [&store](const Bytes& bytes) {
            try {
                // Accepting and throwing a standard exception are both allowed. A crash or another
                // kind of exception ends the test.
                store->Load(bytes);
            } catch (const std::exception&) {
            }
        };
        for (std::size_t at = 0; at < record->size(); ++at) {
            offer(Bytes(record->begin(), record->begin() + at));
            // These masks flip the lowest bit, the highest bit and the whole byte.
            for (const int change : {1, 0x80, 0xFF}) {
                Bytes changed = *record;
                changed[at] ^= change;
                offer(changed);
            }
        }
    }

    // Loading the intact file must overwrite whatever the accepted damage left in the stores.
    saves->Load();
    EXPECT_EQ(GameDirector::Instance->CurrentQuestId(), "FirstEcho");
    EXPECT_TRUE(TutorialMarkerManager::Instance->GetMarkerFromScene("TitleScene", 2));
    EXPECT_EQ(Stardust(), 5);
}

TEST_F(SaveFile, ALossFoundAtBootIsToldEvenIfAnotherQuestionComesFirst) {
    Save(1);
    Overwrite(file, "scribble");
    StartEngine();
    EXPECT_EQ(Stardust(), 0);
    // There was no backup to fall back on, and the unreadable file no longer stands in the place
    // of the save.
    EXPECT_FALSE(saves->IsSavingFileExist());

    // This question is shown first, and the report of the loss has to wait for it instead of being
    // dropped.
    GameAlert::Confirm("隐私政策", "");
    EXPECT_TRUE(IsTold("隐私政策"));
    EXPECT_TRUE(IsTold("游戏将从头开始"));
    EXPECT_FALSE(GameAlert::Instance->IsShown());
    Save(2);
    EXPECT_EQ(ReadFile(DataFile("PD.qels.damaged-1")), "scribble");
}

TEST_F(SaveFile, AFailedWriteIsToldLowersTheBadgeAndKeepsTheOldSave) {
    Save(1);
    const auto expectFailure = [this] {
        RunSeconds(0.6f);
        EXPECT_TRUE(Shows("进度保存失败"));
        EXPECT_FALSE(Shows("正在保存"));
        StartEngine();
        EXPECT_EQ(Stardust(), 1);
    };
    {
        const FullDisk full(100);
        // Save runs the clock past the delay, so the write is attempted while the disk is still
        // full.
        Save(2);
    }
    expectFailure();

    // Permissions do not bind every user, so the folder is taken away instead.
    const fs::path folder = file.parent_path();
    fs::rename(folder, folder.string() + "-away");
    Save(3);
    // The folder has to be back before the check, whose restart looks for the old save inside it.
    fs::rename(folder.string() + "-away", folder);
    expectFailure();
}

TEST_F(SaveFile, ALinkPlantedBesideTheSaveLeadsNoWriteOutsideTheDataFolder) {
    const fs::path outside = file.parent_path().parent_path() / "outside";
    saves->SetSavingPath("local0001");
    const fs::path account = DataFile("local0001.qels");
    Save(1);
    // The suffixes stand for the temporary file, the save itself and its backup.
    for (const std::string_view planted : {".tmp", "", ".previous"}) {
        SCOPED_TRACE(planted);
        Overwrite(outside, "keep");
        // A link cannot be created where something already exists, so the old file is removed
        // first.
        fs::remove(fs::path(account) += planted);
        fs::create_symlink(outside, fs::path(account) += planted);
        saves->Load();
        Save(2);
        // Two saves are needed for the link to be replaced in both places, since the first save's
        // file becomes the backup of the second.
        Save(3);

        EXPECT_EQ(ReadFile(outside), "keep");
        // symlink_status looks at the link itself and does not follow it, so a link that is still
        // there would not pass as a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(account)));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(fs::path(account) += ".previous")));
        EXPECT_FALSE(FileExists(fs::path(account) += ".tmp"));
        // The temporary file is not read when loading, so a link there goes unreported.
        EXPECT_EQ(IsTold("无法读取"), planted != ".tmp");
        saves->Load();
        EXPECT_EQ(Stardust(), 3);
    }
}

TEST_F(SaveFile, ABackupThatCannotBeReadIsToldAndSetAside) {
    Save(1);
    Save(2);
    const fs::path previous = DataFile("PD.qels.previous");
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        damage.apply(previous);
        const std::string damaged = Fingerprint(previous);
        StartEngine();
        EXPECT_EQ(Stardust(), 2);
        EXPECT_TRUE(IsTold("存档的备份无法读取"));
        EXPECT_EQ(Fingerprint(DataFile("PD.qels.previous.damaged-1")), damaged);
        fs::remove_all(DataFile("PD.qels.previous.damaged-1"));
        // A new save puts a good backup in place again, which the next kind of damage needs.
        Save(2);
    }
}

}  // namespace
}  // namespace Quorvel
