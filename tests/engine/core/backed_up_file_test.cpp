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
        taken.clear();
        return file.Load([this](const Bytes& bytes) { taken = bytes; });
    }

    fs::path Beside(std::string_view suffix) const { return fs::path(path) += suffix; }

    const fs::path path = settings.environment.dataDirectory / "log";
    BackedUpFile file{path};
    Bytes taken;
};

TEST_F(BackedUpFileTest, SetsEveryCutOrChangedFileAsideAndFallsBack) {
    const std::string whole = ReadFile(path);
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
    EXPECT_EQ(Load(), Outcome::Loaded);

    file.Write(kNew);
    file.Delete();
    EXPECT_EQ(Load(), Outcome::Absent);
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(ReadFile(Beside(fmt::format(".damaged-{}", i + 1))), damaged[i]);
    }
}

TEST_F(BackedUpFileTest, KeepsBothVersionsWhenTheReaderRefusesThem) {
    EXPECT_EQ(file.Load([](const Bytes&) { throw std::runtime_error("not mine"); }), Outcome::Lost);
    EXPECT_FALSE(file.Exists());
    EXPECT_EQ(ReadSealedFile(Beside(".damaged-1")), kNew);
    EXPECT_EQ(ReadSealedFile(Beside(".previous.damaged-1")), kOld);
}

TEST_F(BackedUpFileTest, DoesNotBackUpWhatWasDamagedSinceTheLoad) {
    Overwrite(path, "scribble");
    file.Write({8});
    EXPECT_EQ(ReadFile(Beside(".damaged-1")), "scribble");
    EXPECT_EQ(ReadSealedFile(Beside(".previous")), kOld);
}

TEST_F(BackedUpFileTest, WritesNothingOverADamagedFileThatCannotBeMoved) {
    // The name leaves room for the other suffixes, but not for that of a file set aside.
    const fs::path longest = path.parent_path() / std::string(NAME_MAX - std::size(".previous") + 1, 'x');
    Overwrite(longest, "scribble");
    file = BackedUpFile(longest);

    EXPECT_EQ(Load(), Outcome::Lost);
    EXPECT_FALSE(file.Exists());
    EXPECT_THROW(file.Write(kNew), Error);
    EXPECT_THROW(file.Delete(), Error);
    EXPECT_EQ(ReadFile(longest), "scribble");
}

TEST_F(BackedUpFileTest, KeepsTheLatestContentsWhereverTheDiskFillsUp) {
    for (const int room : {0, 5, 50}) {
        {
            const FullDisk full(room);
            EXPECT_THROW(file.Write(Bytes(100)), Error);
        }
        EXPECT_EQ(Load(), Outcome::Loaded);
        EXPECT_EQ(taken, kNew);
        EXPECT_FALSE(FileExists(Beside(".tmp")));
    }
}

TEST_F(BackedUpFileTest, HoldsACompleteVersionWheneverTheWriterIsKilled) {
    const Bytes large(200'000, 9);
    for (int round = 0; round < 40; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        while (writer == 0) file.Write(large);

        std::this_thread::sleep_for(std::chrono::microseconds(round * 170));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        EXPECT_EQ(Load(), Outcome::Loaded);
        EXPECT_TRUE(taken == kNew || taken == large);
    }
}

}  // namespace
}  // namespace engine
