/*
 * Checks that a BackedUpFile always has a whole version to offer, whatever happens to its files.
 * The latest contents are at the path itself and the ones before them under .previous; what cannot
 * be read is moved to a numbered .damaged name and not deleted. SetUp writes twice, so a test
 * begins with kNew at the path and kOld behind it. The tests then damage, fill, replace or
 * interrupt something and compare the outcome of Load, the bytes it handed over and the files left
 * in the folder.
 */
#include "engine/core/backed_up_file.h"

#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/core/sealed_file.h"
#include "support/engine_test.h"
#include "support/file_faults.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Outcome = BackedUpFile::Outcome;

const Bytes kOld{1, 2, 3};
const Bytes kNew{4, 5, 6, 7};

class BackedUpFileTest : public EngineTest {
protected:
    void SetUp() override {
        file.Write(kOld);
        file.Write(kNew);
    }

    Outcome Load() {
        // Cleared first, so that bytes from an earlier load cannot pass for those of this one.
        taken.clear();
        return file.Load([this](const Bytes& bytes) { taken = bytes; });
    }

    // Appends to the name itself, giving log.tmp; the / operator would look for a file inside log.
    fs::path Beside(std::string_view suffix) const { return fs::path(path) += suffix; }

    // Declared before file, which is built from it.
    const fs::path path = settings.environment.dataDirectory / "log";
    BackedUpFile file{path};
    Bytes taken;
};

TEST_F(BackedUpFileTest, SetsEveryCutOrChangedFileAsideAndFallsBack) {
    const std::string whole = ReadFile(path);
    // One byte too many counts as damage too. The loop adds each shorter length, down to an empty
    // file, and a copy with one bit flipped at each position.
    std::vector<std::string> damaged{whole + '\0'};
    for (std::size_t at = 0; at < whole.size(); ++at) {
        damaged.push_back(whole.substr(0, at));
        damaged.emplace_back(whole)[at] ^= 0x10;
    }

    for (const std::string& bytes : damaged) {
        Overwrite(path, bytes);
        EXPECT_EQ(Load(), Outcome::Restored);
        EXPECT_EQ(taken, kOld);
    }
    // The restored version has been put back at the path, so the next load finds nothing wrong.
    EXPECT_EQ(Load(), Outcome::Loaded);

    file.Write(kNew);
    file.Delete();
    EXPECT_EQ(Load(), Outcome::Absent);
    // The numbers start at 1 and follow the order of the damage, and Delete leaves these files
    // alone.
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(ReadFile(Beside(fmt::format(".damaged-{}", i + 1))), damaged[i]);
    }
}

TEST_F(BackedUpFileTest, KeepsBothVersionsWhenTheReaderRefusesThem) {
    // A reader that throws is treated like damage. The file falls back to the previous version,
    // and when that is refused too, both are set aside with their contents intact.
    EXPECT_EQ(file.Load([](const Bytes&) { throw std::runtime_error("not mine"); }), Outcome::Lost);
    EXPECT_FALSE(file.Exists());
    EXPECT_EQ(ReadSealedFile(Beside(".damaged-1")), kNew);
    EXPECT_EQ(ReadSealedFile(Beside(".previous.damaged-1")), kOld);
}

TEST_F(BackedUpFileTest, SetsAsideAPreviousVersionThatCannotBeReadRatherThanReplaceIt) {
    for (const Damage& damage : kDamages) {
        // The damage is found either by Load or, when the load came before it, by Write alone.
        // Both ways must end with the same files.
        for (const bool loadedFirst : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, loaded first: {}", damage.name, loadedFirst));
            // An empty folder makes the numbering start at 1 again.
            fs::remove_all(path.parent_path());
            fs::create_directory(path.parent_path());
            file.Write(kOld);
            file.Write(kNew);

            // Only one of the two loads takes place in a round; the other outcome is filled in
            // with the value expected of it.
            const Outcome before = loadedFirst ? Load() : Outcome::Loaded;
            damage.apply(Beside(".previous"));
            const std::string damaged = Fingerprint(Beside(".previous"));
            const Outcome after = loadedFirst ? Outcome::BackupLost : Load();
            EXPECT_EQ(before, Outcome::Loaded);
            EXPECT_EQ(after, Outcome::BackupLost);
            EXPECT_EQ(taken, kNew);
            // This write makes kNew the previous version, so the unreadable one must leave that
            // name first without being lost.
            file.Write({8});

            EXPECT_EQ(Fingerprint(Beside(".previous.damaged-1")), damaged);
            EXPECT_EQ(ReadSealedFile(Beside(".previous")), kNew);
            EXPECT_EQ(Load(), Outcome::Loaded);
        }
    }
}

TEST_F(BackedUpFileTest, DoesNotBackUpWhatWasDamagedSinceTheLoad) {
    Overwrite(path, "scribble");
    // No load comes between the damage and this write, so Write has to check the current file
    // itself before making it the backup. Otherwise the scribble would replace kOld, the last good
    // version.
    file.Write({8});
    EXPECT_EQ(ReadFile(Beside(".damaged-1")), "scribble");
    EXPECT_EQ(ReadSealedFile(Beside(".previous")), kOld);
}

TEST_F(BackedUpFileTest, WritesNothingOverADamagedFileThatCannotBeMoved) {
    // The name leaves room for the other suffixes, but not for that of a file set aside.
    const fs::path longest = path.parent_path() / std::string(NAME_MAX - std::size(".previous") + 1, 'x');
    // The size of the literal includes its null, so the name is NAME_MAX - 9 long. Adding
    // .previous fills it exactly, and .damaged-1 is one character too long.
    Overwrite(longest, "scribble");
    file = BackedUpFile(longest);

    EXPECT_EQ(Load(), Outcome::Lost);
    EXPECT_FALSE(file.Exists());
    // Going on would destroy the only copy of the scribble, so both calls refuse.
    EXPECT_THROW(file.Write(kNew), Error);
    EXPECT_THROW(file.Delete(), Error);
    EXPECT_EQ(ReadFile(longest), "scribble");
}

TEST_F(BackedUpFileTest, KeepsTheLatestContentsWhereverTheDiskFillsUp) {
    for (const int room : {0, 5, 50}) {
        {
            // Has a scope of its own so that the disk has room again before the load.
            const FullDisk full(room);
            EXPECT_THROW(file.Write(Bytes(100)), Error);
        }
        EXPECT_EQ(Load(), Outcome::Loaded);
        EXPECT_EQ(taken, kNew);
        EXPECT_FALSE(FileExists(Beside(".tmp")));
    }
}

TEST_F(BackedUpFileTest, WritesNothingThroughWhatIsPlantedInItsFolder) {
    const fs::path folder = path.parent_path();
    const fs::path outside = folder.parent_path() / "outside";
    const fs::path nowhere = folder.parent_path() / "nowhere";
    const std::pair<std::string_view, std::function<void(const fs::path&)>> plants[] = {
        {"a link outside", [&](const fs::path& at) { fs::create_symlink(outside, at); }},
        {"a dangling link", [&](const fs::path& at) { fs::create_symlink(nowhere, at); }},
        {"a second name of a file outside", [&](const fs::path& at) { fs::create_hard_link(outside, at); }},
        {"a pipe", PlantFifo},
        {"a leftover", [](const fs::path& at) { Overwrite(at, "half"); }},
    };
    // The names a write passes through: the two temporary ones, the file and its backup.
    for (const std::string_view suffix : {".tmp", ".previous.tmp", "", ".previous"}) {
        for (const auto& [plant, lay] : plants) {
            for (const bool loadedFirst : {false, true}) {
                SCOPED_TRACE(fmt::format("{} at log{}, loaded first: {}", plant, suffix, loadedFirst));
                fs::remove_all(folder);
                fs::create_directory(folder);
                fs::remove(nowhere);
                Overwrite(outside, "keep");
                // A new object for each round, so that nothing remembered from the last one hides
                // a fault.
                BackedUpFile planted(path);
                planted.Write(kOld);
                planted.Write(kNew);

                if (loadedFirst) planted.Load([](const Bytes&) {});
                fs::remove(Beside(suffix));
                lay(Beside(suffix));
                if (!loadedFirst) planted.Load([](const Bytes&) {});
                // Two writes, so that the expected files, 9 with 8 behind it, are new whatever was
                // planted.
                planted.Write({8});
                planted.Write({9});

                // A hard link shares its contents with the file outside, so writing in place would
                // show up here.
                EXPECT_EQ(ReadFile(outside), "keep");
                // Asks about the name itself. Writing through the dangling link would have created
                // this file.
                EXPECT_FALSE(fs::exists(fs::symlink_status(nowhere)));
                for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
                    // What was set aside may be the planted link or pipe itself, so it is exempt.
                    if (entry.path().string().find(".damaged-") != std::string::npos) continue;
                    // Asking for a regular file follows links, hence the second question.
                    EXPECT_TRUE(entry.is_regular_file() && !entry.is_symlink()) << entry.path();
                    EXPECT_EQ(fs::hard_link_count(entry), 1) << entry.path();
                }
                EXPECT_EQ(ReadSealedFile(path), Bytes{9});
                EXPECT_EQ(ReadSealedFile(Beside(".previous")), Bytes{8});
            }
        }
    }
}

TEST_F(BackedUpFileTest, HoldsACompleteVersionWheneverTheWriterIsKilled) {
    const Bytes large(200'000, 9);
    for (int round = 0; round < 40; ++round) {
        // The child writes in an endless loop and never gets to the checks below; only the signal
        // ends it.
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        while (writer == 0) file.Write(large);

        // From 0 to 6630 microseconds, so that the kill lands at different stages of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 170));
        kill(writer, SIGKILL);
        // Waits until the writer is really gone, so that nothing changes the files during the
        // load.
        waitpid(writer, nullptr, 0);
        EXPECT_EQ(Load(), Outcome::Loaded);
        // Which of the two it is depends on whether a write was finished in time. Loaded, and not
        // Restored, means that the path itself never held a partial file.
        EXPECT_TRUE(taken == kNew || taken == large);
    }
}

}  // namespace
}  // namespace engine
