/*
 * Checks the script language that drives the game, mostly by playing short scripts from a string
 * and comparing the printed state or the message of the failure. Each Play starts a game of its
 * own, so cases share nothing but the options and what lies in the data directory. The tests set
 * the options first, then play, and read recordings, pictures and statistics only after Play has
 * returned. The monkey's hold on quitting is tested on a Session directly, and the allocation
 * counter without any game.
 */
#include "drive/script.h"

#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "drive/allocations.h"
#include "drive/monkey.h"
#include "engine/core/files.h"

namespace drive {
namespace {

using Json = nlohmann::json;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

/// Plays scripts on tests/fixtures/drive, whose first scene is a page of buttons.
class ScriptTest : public testing::Test {
protected:
    // Both folders have a BootScene, and the fixture's is the one to be found, so its folder comes
    // first.
    ScriptTest() { options.contentFolders = {"tests/fixtures/drive", "content"}; }

    std::string PathOf(const std::string& name) const { return _scratch.Path() / name; }

    // Returns the full path, ready to be put into an include.
    std::string Write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(PathOf(name)).parent_path());
        std::ofstream(PathOf(name)) << text;
        return PathOf(name);
    }

    /// What the lines print.
    std::string Play(const std::string& lines) const {
        std::istringstream input(lines);
        std::ostringstream output;
        Script::Play(options, "-", input, output);
        return output.str();
    }

    // Gives back a text when nothing fails, so that the caller's matcher reports it. Exceptions
    // other than Error pass through.
    std::string FailureOf(const std::string& lines) const {
        try {
            Play(lines);
        } catch (const Error& failure) {
            return failure.what();
        }
        return "no failure";
    }

    /// What the fixture's status line says after these lines.
    std::string StatusAfter(const std::string& lines) const { return Json::parse(Play(lines + "\nstate"))["texts"][0]; }

    Options options;

private:
    TemporaryDirectory _scratch;
};

// The status begins as "ready", so a case that expects it checks that no button was pressed: a
// finger that slides off before it lifts, or a point under the cover. A tap by name after "Cover"
// does get through, unlike the tap at the same button's coordinates.
TEST_F(ScriptTest, TapsReachWhatTheyName) {
    const std::pair<std::string, std::string> cases[] = {
        {"tap \"同意\"  # not 不同意", "agreed"},
        {"tap \"不同\"", "refused"},
        {"tap @Page/Agree", "agreed"},
        {"tap 360 300", "agreed"},
        {"down 3 360 300\nup 3 370 300", "agreed"},
        {"down 3 360 300\nmove 3 360 10\nup 3 360 10", "ready"},
        {"tap \"Cover\"\ntap 360 300", "ready"},
        {"tap \"Cover\"\ntap \"同意\"", "agreed"},
        {"tap \"Last\"", "last"},
        {"tap @Last\ntap @First", "first"},
        {"drag 360 1300 360 300\nwait 2\ntap 360 1350", "last"},
        {"tap \"Prompt\"", "behind"},
        {"repeat tap \"Once\" until text \"late\"", "late"},
        {"tap @Nothing or \"不同意\" or \"同意\"", "refused"},
        {"try @Nothing or @Page/Agree", "agreed"},
        {"tap \"Cover\"\ntry @Page/Agree\nwait 10", "ready"},
        {"if pressable @Page/Agree tap \"同意\"\nif pressable @Last tap \"不同意\"", "agreed"},
    };
    for (const auto& [lines, status] : cases) EXPECT_EQ(StatusAfter(lines), status) << lines;
}

TEST_F(ScriptTest, StateTellsWhereToPress) {
    const Json state = Json::parse(Play("state"));
    EXPECT_EQ(state["scenes"], Json({"BootScene"}));
    // Compared as a whole object, so one more field or another position fails. The path is given
    // from the scene down, while a script may name just its end, as in @Page/Agree.
    EXPECT_THAT(state["pressables"], Contains(Json({{"path", "BootScene/Page/Agree"}, {"x", 360}, {"y", 300}})));
    EXPECT_THAT(state["texts"], AllOf(Contains("First"), testing::Not(Contains("Last"))));
}

TEST_F(ScriptTest, AFailureNamesItsLine) {
    // A number at the end of a waiting command is its limit in seconds. "@age/Agree" waits in vain
    // because a path is matched by whole names, whereas a quoted text may be just a part.
    const std::pair<std::string, std::string> cases[] = {
        {"dance", "there is no command \"dance\""},
        {"wait soon", "expected a number of seconds, not \"soon\""},
        {"wait 1 2", "expected the end of the line"},
        {"tap \"同意", "a quote is not closed"},
        {"tap @age/Agree 1", "waited 1 s in vain for a press to reach @age/Agree"},
        {"until text \"Last\" 2", "waited 2 s in vain for text \"Last\""},
        {"until gone \"同意\" 2", "waited 2 s in vain for no text \"同意\""},
        {"until quit 1", "waited 1 s in vain for quit"},
        {"expect no scene BootScene", "expected no scene BootScene"},
        {"expect file nothing", "expected file nothing"},
        {"repeat wait 1 until scene Nowhere 3", "waited 3 s in vain for scene Nowhere"},
        {"include nothing.play", "cannot read nothing.play"},
        {"tap \"Fault\"", "an error was logged"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_THAT(FailureOf("# first\n\n" + line + "\nwait 1"), testing::StartsWith("stdin:3: " + message));
    }
}

TEST_F(ScriptTest, AFlightArrivesOrSaysWhyNot) {
    // Replaces all the options, so the fixture's folders set by the constructor are dropped too
    // and the flight takes place in the default content.
    options = {.framesPerSecond = 30};
    // Ends with a line break, so that a command can be appended as it is.
    const std::string dock = R"(include tests/playthroughs/parts/login.play
given won=FirstEcho target=CloudSea scene=Player
include tests/playthroughs/parts/enter.play
)";
    // The wait shows that the craft holds its place after arriving, within a quarter of a unit.
    const Json craft = Json::parse(Play(dock + "fly -3 2\nwait 1\nstate"))["craft"];
    EXPECT_NEAR(craft["x"].get<float>(), -3, 0.25f);
    EXPECT_NEAR(craft["y"].get<float>(), 2, 0.25f);

    // Four numbers make two points, flown in turn: "fly 12 0 12 -8" reaches for 12 0 first, and
    // the message names the point at which the craft was lost.
    const std::pair<std::string, std::string> cases[] = {
        {"fly 0 20", "the craft is held up at 0.0 3.8"},
        {"fly 12 0 12 -8", "the craft was lost on the way to 12.0 -8.0"},
        {"fly into 2 0", "the craft arrived, and nothing took it"},
        {"fly @Nowhere", "expected one object @Nowhere"},
    };
    for (const auto& [line, message] : cases) EXPECT_THAT(FailureOf(dock + line), HasSubstr(message));
}

TEST_F(ScriptTest, IncludesAreFoundFromTheIncludingFile) {
    Write("parts/inner.play", "wait 1\nexpect quit");
    const std::string outer = Write("parts/outer.play", "include inner.play");
    EXPECT_THAT(FailureOf("include " + outer),
                AllOf(HasSubstr("outer.play:1: "), HasSubstr("inner.play:2: expected quit")));
    // A file that includes itself must end in a failure rather than recurse forever.
    EXPECT_THAT(FailureOf("include " + Write("loop.play", "include loop.play")), HasSubstr("without end"));
}

TEST_F(ScriptTest, AnIncludeIsBrokenOffInTheMiddleOfAPress) {
    const std::string slow = Write("slow.play", "down 0 360 300\nwait 2\ntap \"不同意\"");
    // The limit of 1 s strikes during the wait, with finger 0 still down on the button. Lifting it
    // afterwards presses nothing, though the same down and up within one script would.
    EXPECT_EQ(StatusAfter("include " + slow + " for 1\nup 0 360 300"), "ready");
    // An include that finishes before its limit is left to do all its lines.
    EXPECT_EQ(StatusAfter("include " + slow + " for 9\nwait 10"), "refused");
    // After a break the outer script goes on, with its own count of lines.
    EXPECT_THAT(FailureOf("include " + slow + " for 1\ndance"), testing::StartsWith("stdin:2: there is no"));
}

// Both restart and crash must bring the status back to "ready" while the marker stays in the data
// directory.
TEST_F(ScriptTest, RestartsBeginAfreshOnTheSameData) {
    options.dataDirectory = PathOf("data");
    Write("data/marker", "");
    EXPECT_EQ(StatusAfter("tap \"同意\"\nrestart\nexpect file marker"), "ready");
    EXPECT_EQ(StatusAfter("tap \"同意\"\ncrash\nexpect file marker"), "ready");
    // The line after quit or kill is not played, and its absence is no failure, so both outputs
    // are empty.
    EXPECT_EQ(Play("quit\nstate") + Play("kill\nstate"), "");
}

TEST_F(ScriptTest, TheGameMayQuitButNotUnderTheMonkey) {
    Session session(options);
    session.Start();
    // The request is still pending when the monkey starts, and the monkey has to swallow it. The
    // second one, made without the monkey, ends the session at the next step.
    Application::Get().Quit();
    RunMonkey(session, 0.1f);
    session.Step();
    EXPECT_TRUE(session.IsRunning());

    Application::Get().Quit();
    session.Step();
    EXPECT_FALSE(session.IsRunning());
}

TEST_F(ScriptTest, TheSameSeedPlaysTheSameGameDrawnOrNot) {
    options.size = {180, 390};
    // Takes the state after each of ten seconds of random input, so that games which part for a
    // while and meet again still differ. Each run overwrites the same picture, which is why its
    // bytes are read at once.
    const auto play = [this](int seed, bool render) {
        options.seed = seed;
        options.render = render;
        std::string lines = "tap \"Calm\"\n";
        for (int i = 0; i < 10; ++i) lines += "monkey 1\nstate\n";
        const std::string states = Play(lines + "shot " + PathOf("shot.png"));
        return std::pair(states, ReadFile(PathOf("shot.png")));
    };
    const auto first = play(1, false);
    // Compares states and picture. EXPECT_TRUE keeps the picture's bytes out of the report of a
    // failure.
    EXPECT_TRUE(first == play(1, false));
    // Drawing must not change the course of the game, so here only the states are compared.
    EXPECT_EQ(first.first, play(1, true).first);
    EXPECT_NE(first.first, play(2, false).first);
}

TEST_F(ScriptTest, RecordsTheMix) {
    options.recordingFile = PathOf("mix.wav");
    Play("tap 360 300\nwait 0.9333");

    constexpr std::size_t kHeaderBytes = 44;
    const std::string sound = ReadFile(PathOf("mix.wav"));
    EXPECT_EQ(sound.size(), kHeaderBytes + kLoopbackRate * 4);
    // The header has bytes other than zero itself, so the search for sound starts behind it.
    EXPECT_NE(sound.find_first_not_of('\0', kHeaderBytes), sound.npos);
}

TEST_F(ScriptTest, TheTitleIsCheapToDraw) {
    // The largest screen rasterises the largest pictures, which may need more of the atlas.
    for (const Size& size : {Size(180, 390), Size(720, 1680)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        // Sets every option anew for each size, and the statistics of the first size are
        // overwritten by the second.
        options = {.size = size, .render = true, .statsFile = PathOf("stats.json")};
        Play("wait 3");

        const Json stats = Json::parse(ReadFile(PathOf("stats.json")));
        EXPECT_EQ(stats["game_seconds"], 3);
        EXPECT_GT(stats["peak_rss_mb"], 1);
        const Json& title = stats["scenes"]["TitleMenu"];
        EXPECT_THAT(title["frames"].get<int>(), AllOf(testing::Gt(170), testing::Lt(180)));
        // The lower bound catches a run that drew nothing and would pass as cheap.
        EXPECT_THAT(title["draw_calls_max"].get<int>(), AllOf(testing::Gt(0), testing::Le(20)));
        // A median of zero lets single frames allocate, but not more than half of them.
        EXPECT_EQ(title["allocations_p50"], 0);
    }
}

TEST(Allocations, CountsThisThreadOnly) {
    // Calls the operators directly, since the compiler may leave out the allocation of a new
    // expression but not these. One call is plain and one asks for an alignment, so both forms
    // have to be counted.
    const auto allocateTwice = [] {
        operator delete(operator new(1));
        operator delete(operator new(1, std::align_val_t(64)), std::align_val_t(64));
    };
    std::promise<void> go;
    // Starting a thread allocates in this one, so it is done before the count is first read. The
    // thread then waits, so that its own allocations fall between the two readings.
    std::thread other([&, signal = go.get_future()] {
        signal.wait();
        allocateTwice();
    });
    const std::uint64_t before = AllocationCount();
    go.set_value();
    // Once joined, the other thread has surely made its two allocations. A counter shared by the
    // threads would give 4 instead of 2.
    other.join();
    allocateTwice();
    EXPECT_EQ(AllocationCount() - before, 2u);
}

}  // namespace
}  // namespace drive
