/*
 * Walks the shipped stories at random, but repeatably, to find places where a player would get
 * stuck. The entrances are read from the .ink sources and paired with what the reading scene can
 * cope with. One wanderer for each seed then visits them over and over in a single running story,
 * so that what earlier visits changed is still in force. Each visit checks the lines and choices
 * as they come, and the codes it met are gathered by path for a last check over the whole run. The
 * dynamic texts get a simpler walk of their own.
 */
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "engine/core/random.h"
#include "game/story/compiled_story.h"
#include "game/story/perform_code_parser.h"
#include "support/engine_test.h"

namespace Quorvel {
namespace {

using testing::Contains;
using testing::ElementsAreArray;
using testing::IsSupersetOf;
using Texts = std::vector<std::string>;

// With 250 rounds a seed, and a desk visit after each, a full run makes 40 * 250 * 2 = 20,000
// visits. The dynamic texts use the same number as rounds for a knot.
constexpr int kSeeds = 40;
constexpr int kVisitsPerSeed = 250;
// A step is one line read or one choice made. A visit that uses them all up counts as a loop in
// the story.
constexpr int kMostStepsPerVisit = 500;

/// What the scene that reads a knot can offer, and what it needs from it.
struct Reader {
    // At 0 a knot that offers any choice fails.
    std::size_t mostChoices = 0;
    // Written as command=value and compared whole, so "hide=" is met only by a hide with an empty
    // value.
    std::set<std::string> neededCodes;  ///< On every visit that is read to its end.
    // When set, the paths are "knot.stitch" and the bare knot is no entrance.
    bool entersStitches = false;
};

Reader Contact(std::set<std::string> neededCodes = {}) {
    return {3, std::move(neededCodes)};
}

const Reader kLinesOnly;
const Reader kTalks{.entersStitches = true};
const Reader kTwoChoices{.mostChoices = 2};

// Copies the constants above, which therefore have to be defined before it. A knot of the chapter
// that is not listed here makes Entrances throw.
const std::map<std::string, Reader> kReaders = {
    {"prologue", kLinesOnly},
    {"desk", {.mostChoices = 3}},
    {"desk_after", {.mostChoices = 3, .entersStitches = true}},
    {"echo_talk", kTalks},
    {"echo_guyu", Contact({"flow=win"})},
    {"cloud_talk", kTalks},
    {"cloud_left", Contact({"activate=bridge,0"})},
    {"cloud_right", Contact({"activate=bridge,0", "activate=bridge,1"})},
    {"cloud_request", Contact()},
    {"cloud_sorter", Contact({"flow=win"})},
    {"novel_night_watch", kTwoChoices},
    {"ghost_talk", kTalks},
    {"ghost_first", Contact({"hide="})},
    {"ghost_second", Contact({"hide="})},
    {"ghost_last", Contact({"hide=", "flow=win"})},
    {"moon_talk", kTalks},
    {"moon_bark", kTalks},
    {"moon_watchman", Contact({"flow=win"})},
    {"sky_stage", kTwoChoices},
    {"sky_geese", kTwoChoices},
    {"sky_tide", kTwoChoices},
    {"sky_clock", kTwoChoices},
    {"sky_class", kTwoChoices},
    {"trailer_downhill", kLinesOnly},
    {"trailer_next_shift", kLinesOnly},
};

/// The talks whose event changes the level: a cloud that seals the way dissolves, or the noise changes.
const std::set<std::string> kTalksWithEvent = {"cloud_talk.dissolve", "ghost_talk.start", "ghost_talk.gone",
                                               "ghost_talk.lost", "ghost_talk.centre"};

// The order counts, since the choices are compared one by one.
const Texts kDeskChoices = {"ChapterStart", "Letters", "Radio",  "Logbook",   "Mug",
                            "Cat",          "Lamp",    "Window", "Telescope", "Photo"};
// The empty one stands for having no target, with which no level may start.
const Texts kTargets = {"", "第一次回声", "云海查件", "查无此星", "九点四十"};

/// The knots of an .ink file, each with its stitches.
std::map<std::string, Texts> KnotsIn(const std::filesystem::path& source) {
    // Has to match the whole line: "=== desk ===" gives "===" and "desk", "= start" gives "=" and
    // "start". A heading with parameters or a second word does not match and is passed over.
    static const std::regex kHeading(R"(\s*(=+) *(\w+)[ =]*)");
    std::map<std::string, Texts> knots;
    std::string knot;
    std::ifstream file(source);
    for (std::string line; std::getline(file, line);) {
        std::smatch heading;
        if (!std::regex_match(line, heading, kHeading)) continue;
        if (heading[1] == "=") {
            knots[knot].push_back(heading[2]);
        } else {
            // The subscript alone creates the entry, so a knot without stitches is listed too. The
            // assignment inside it makes this the knot to which the next stitches belong.
            knots[knot = heading[2]];
        }
    }
    return knots;
}

/// Every path at which a scene enters the main story. They come from the sources, so that a new one is not missed.
std::vector<std::pair<std::string, Reader>> Entrances() {
    // Sorted by path, because a directory is iterated in no fixed order and a seed must pick the
    // same entrances on every machine.
    std::map<std::string, Reader> entrances;
    for (const auto& source : std::filesystem::directory_iterator("content/stories/chapter0")) {
        for (const auto& [knot, stitches] : KnotsIn(source)) {
            if (!kReaders.contains(knot)) throw Error("no reader is listed for the knot \"{}\"", knot);
            const Reader& reader = kReaders.at(knot);
            if (!reader.entersStitches) entrances[knot] = reader;
            for (const std::string& stitch : reader.entersStitches ? stitches : Texts()) {
                const std::string path = knot + "." + stitch;
                entrances[path] = reader;
                if (kTalksWithEvent.contains(path)) entrances[path].neededCodes = {"event=0"};
            }
        }
    }
    return {entrances.begin(), entrances.end()};
}

/// A player who goes anywhere in any order, again and again, is often out of stardust, and walks out on dialogues.
class Wanderer {
public:
    // The functions bound below hold this object's address, so it has to stay where it was made.
    Wanderer(const CompiledStory& compiled, int seed) : _story(compiled.Begin()), _chance(seed) {
        _story.OnWarning([](const std::string& message) { ADD_FAILURE() << message; });
        // Answers the same throughout a visit, since Visit draws it once at the start.
        _story.Bind("tryConsumeSP", [this](auto) { return _hasStardust; });
        _story.Bind("givePlayerSP", [](auto) { return ink::Value(); });
        _story.Bind("getStatistics", [this](auto) { return _chance.Index(8); });
    }

    template <class List>
    const auto& Pick(const List& list) {
        return list[_chance.Index(static_cast<int>(list.size()))];
    }

    /// Returns the codes that were met.
    std::set<std::string> Visit(const std::string& path, const Reader& reader) {
        // The rest of the walk runs on the restored state, so anything lost in saving can show up
        // later.
        if (OneIn(20)) _story.LoadState(_story.SaveState());
        const std::string target = Pick(kTargets);
        // Set before the jump, so that the first line already sees it.
        _story.SetVariable("current_quest", target);
        _hasStardust = OneIn(2);
        // A startgame left from an earlier visit with a target would otherwise fail the check
        // below in a visit without one.
        _codes.clear();

        _story.GoTo(path);
        // The desk first offers ten objects, more than its reader's limit of three. That choice is
        // made here, before the limit applies.
        if (path == "desk") TapDeskObject();
        if (ReadToEnd(reader)) {
            EXPECT_THAT(_codes, IsSupersetOf(reader.neededCodes));
        }
        // Holds for visits broken off early as well, unlike the needed codes.
        EXPECT_FALSE(target.empty() && _codes.contains("event=startgame")) << "a level starts without a target";
        return _codes;
    }

private:
    bool OneIn(int count) { return _chance.Index(count) == 0; }

    // Returns nothing, as ASSERT_THAT demands. A failure leaves only this method, and the visit
    // goes on.
    void TapDeskObject() {
        _story.Continue();
        ASSERT_THAT(_story.Choices(), ElementsAreArray(kDeskChoices));
        _story.Choose(_chance.Index(static_cast<int>(kDeskChoices.size())));
    }

    /// False when the player has walked out before the end.
    bool ReadToEnd(const Reader& reader) {
        // Starts anew with each visit and after each choice, so every set of choices needs a line
        // of its own that is not empty.
        bool afterLine = false;
        for (int step = 0; step < kMostStepsPerVisit; ++step) {
            // Drawn at every step, so about half of the visits that last 69 steps are broken off
            // by then.
            if (OneIn(100)) return false;
            if (_story.CanContinue()) {
                // Unlike ||, this operator calls ReadLine even when the flag is already set, and
                // without that call the story would not move on.
                afterLine |= ReadLine();
                continue;
            }
            const Texts choices = _story.Choices();
            if (choices.empty()) return true;
            EXPECT_LE(choices.size(), reader.mostChoices) << choices.front();
            EXPECT_TRUE(afterLine) << "no line leads to the choice " << choices.front();
            _story.Choose(_chance.Index(static_cast<int>(choices.size())));
            afterLine = false;
        }
        ADD_FAILURE() << "it does not end";
        return false;
    }

    /// Whether the line is more than nothing.
    bool ReadLine() {
        const std::string& line = _story.Continue();
        bool hasEvent = false;
        bool canBeSkipped = true;
        for (const PerformCodeCommand& command : PerformCodeParser::Parse(line)) {
            // A command flow with the value win is kept as "flow=win", the form in which needed
            // codes are written.
            if (!command.IsContent()) _codes.insert(command.Command + "=" + command.Value);
            hasEvent |= command.Command == "event";
            // The noskip may stand before or after the event, as the two are compared only once
            // the line is done.
            canBeSkipped &= command.Command != "noskip";
        }
        EXPECT_FALSE(hasEvent && canBeSkipped) << "a skip would drop the event of " << line;
        return !line.empty();
    }

    ink::Story _story;
    RandomStream _chance;
    bool _hasStardust = false;
    std::set<std::string> _codes;
};

class ShippedStories : public EngineTest {
protected:
    ShippedStories() { settings.contentFolders = {"content"}; }
};

TEST_F(ShippedStories, NeverStrandAPlayerWhoWandersThroughThem) {
    const CompiledStory story = CompiledStory::Load("main");
    const auto entrances = Entrances();
    std::map<std::string, std::set<std::string>> codesMet;

    // Stops at the first failure. The trace gives the seed, which is enough to repeat the walk.
    for (int seed = 0; seed < kSeeds && !HasFailure(); ++seed) {
        Wanderer wanderer(story, seed);
        const auto visit = [&](const std::string& path, const Reader& reader) {
            SCOPED_TRACE(fmt::format("seed {}, in {}", seed, path));
            // The subscript makes an entry even for a visit without codes, so the size of the map
            // counts the paths visited.
            EXPECT_NO_THROW(codesMet[path].merge(wanderer.Visit(path, reader)));
        };
        for (int i = 0; i < kVisitsPerSeed && !HasFailure(); ++i) {
            // Picked with the wanderer's own chance, so the seed settles the route as well as the
            // choices.
            std::apply(visit, wanderer.Pick(entrances));
            visit("desk", kReaders.at("desk"));
        }
    }

    if (HasFailure()) return;
    // Equal only if the 10,000 random picks reached every entrance and the desk is itself one of
    // them.
    EXPECT_EQ(codesMet.size(), entrances.size());
    // These depend on the object tapped, so they are asked of the whole run and not of one visit.
    EXPECT_THAT(codesMet["desk"], IsSupersetOf({"event=ui:quest", "event=startgame", "event=observe"}));
}

TEST_F(ShippedStories, GiveEveryDynamicTextWhateverWasLiked) {
    ink::Story story = CompiledStory::Load("dynamic").Begin();
    RandomStream chance;
    story.OnWarning([](const std::string& message) { ADD_FAILURE() << message; });
    story.Bind("getLikedInfo", [&](auto) { return chance.Index(2) == 0; });

    const auto knots = KnotsIn("content/stories/dynamic.ink");
    // A source that cannot be read gives no knots, and the loop would then pass without a check.
    ASSERT_THAT(knots, Contains(testing::Key("archivist_greeting")));
    for (const auto& [knot, stitches] : knots) {
        // Each question about a like is answered by a fresh toss, so the rounds take different
        // branches.
        for (int round = 0; round < kSeeds; ++round) {
            story.GoTo(knot);
            while (story.CanContinue()) story.Continue();
            // Nothing here would make a choice, so a text that offers one could not be read to its
            // end.
            ASSERT_THAT(story.Choices(), testing::IsEmpty()) << knot;
        }
    }
}

}  // namespace
}  // namespace Quorvel
