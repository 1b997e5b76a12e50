/*
 * Feeds broken input to the story builder, the interpreter and the state loader, and expects each
 * to refuse it with an `Error` or to carry on. Two tables of small handwritten cases pin the
 * wording, one for building and one for running. After them, `Mutator` damages a feature story or
 * a saved state at random, `Wander` plays the result, and `Survives` turns an `Error` into false
 * while letting other exceptions through. One generator drives both the damage and the play, so an
 * added or removed draw changes everything that follows it in a run.
 */
#include <random>

#include <nlohmann/json.hpp>

#include "stories.h"

namespace ink::test {
namespace {

using Json = nlohmann::json;

TEST(InkBuild, AcceptsEachVersionAndAByteOrderMark) {
    for (const int version : {18, 19, 20}) {
        // The mark stands before the opening brace, where a plain JSON text would begin. The story
        // divides the integer 7 by the float 2.0, so 3.5 also shows that mixed operands are not
        // divided as integers, which would print 3.
        Story story(Build("\xEF\xBB\xBF" + StoryOf(R"(["ev",7,2.0,"/","out","/ev","\n","done",null])", version)));
        EXPECT_EQ(ReadOn(story), "3.5\n");
    }
}

TEST(InkBuild, SaysWhatIsWrongAndWhere) {
    // Versions 17 and 21 lie just outside the accepted 18 to 20. Rows with the same input check
    // different parts of one message, such as the fault and its place. The `x()` rows use the raw
    // string delimiter `j`, because the `)"` in their text would end a plain raw string early.
    const std::pair<std::string, const char*> cases[] = {
        {"{\"inkVersion\":20,\n\"root\":[", "line 2"},
        {"[]", "cannot build"},
        {StoryOf("[null]", 17), "is 17"},
        {StoryOf("[null]", 21), "is 21"},
        {R"({"inkVersion":20})", "root"},
        {StoryOf(std::string(100'000, '[') + std::string(100'000, ']')), "nested too deeply"},
        {StoryOf(R"([{"knot":["nop","jump",null]}])"), "unknown command \"jump\" (at knot.1)"},
        {StoryOf(R"([{"knot":7}])"), "\"knot\""},
        {StoryOf(R"([[{"list":{"a.b":1}},null],null])"), "\"a.b\" (at 0.0)"},
        // A field of the wrong type is named, with its place.
        {"[]", "expected an object with \"inkVersion\", found an array"},
        {R"({"inkVersion":"20","root":[null]})", "\"inkVersion\" is \"20\", not a whole number"},
        {R"({"inkVersion":20,"root":[null],"listDefs":[]})", "\"listDefs\" is an array, not an object"},
        {R"({"inkVersion":20,"root":[null],"listDefs":{"L":3}})", "the list \"L\" is 3, not an object"},
        {R"({"inkVersion":20,"root":[null],"listDefs":{"L":{"a":0.5}}})", "the item \"L.a\" is 0.5, not a whole"},
        {StoryOf(R"(["nop",{"->":5},null])"), "\"->\" is 5, not a string (at 1)"},
        {StoryOf(R"([{"VAR?":true},null])"), "\"VAR?\" is true, not a string (at 0)"},
        {StoryOf(R"([{"temp=":null},null])"), "\"temp=\" is null, not a string (at 0)"},
        {StoryOf(R"j([{"x()":1},null])j"), "\"x()\" is 1, not a string (at 0)"},
        {StoryOf(R"j([{"x()":"f","exArgs":"2"},null])j"), "\"exArgs\" is \"2\", not a whole number from 0 to 65535"},
        {StoryOf(R"([{"*":"0","flg":300},null])"), "\"flg\" is 300, not a whole number from 0 to 255 (at 0)"},
        {StoryOf(R"([{"#":["a"]},null])"), "\"#\" is an array, not a string (at 0)"},
        {StoryOf(R"([{"list":[]},null])"), "\"list\" is an array, not an object (at 0)"},
        {StoryOf(R"([{"list":{},"origins":"L"},null])"), "\"origins\" is \"L\", not an array (at 0)"},
        {StoryOf(R"([["nop",{"#f":"x"}],null])"), "\"#f\" is \"x\", not a whole number from"},
        {StoryOf(R"([["nop",{"#f":"x"}],null])"), "(in 0)"},
        {StoryOf(R"([{"knot":[["nop",{"#n":3}],null]}])"), "a container's \"#n\" is 3 (in knot)"},
        {StoryOf(R"(["nop",7])"), "the last element is 7, not null or an object (in the root)"},
    };
    // `Build` runs inside a lambda so that the matcher can catch what it throws. An exception of
    // another type fails the row even if its words match.
    for (const auto& bad : cases) EXPECT_THAT([&] { Build(bad.first); }, FailsWith(bad.second));
}

TEST(InkRun, StopsAStoryThatIsBrokenOrRunsAway) {
    // These stories must build, since `Build` is called outside the matcher below. Each loop aims
    // at a different guard. `["ev",1,{"->":"1"},null]` jumps back to element 1 and leaves one more
    // value each time. The row with `du` and `+` doubles its text each round: after 20 rounds it
    // holds 2^20 = 1048576 characters, so counting steps alone would stop it far too late.
    const std::pair<const char*, const char*> cases[] = {
        {R"(["nop",{"->":"nowhere"},null])", "unknown path \"nowhere\" (at 1)"},
        {R"(["ev",1,"+",null])", "missing"},
        {R"(["ev",1.5,0,"%",null])", "division by zero"},
        {R"(["ev",10,99,"POW",null])", "float"},
        {R"(["ev",1,{"VAR=":"x","re":true},null])", "undeclared variable \"x\""},
        {R"(["ev",0,{"temp=":"x"},{"^var":"x"},{"temp=":"x","re":true},{"VAR?":"x"},null])", "refers to itself"},
        {R"([{"->":"0"},null])", "never ends"},
        {R"([{"->t->":"0"},null])", "nested too deeply"},
        {R"(["ev",1,{"->":"1"},null])", "too many values"},
        {R"(["thread",{"->":"0"},null])", "too much work"},
        {R"(["^x",{"->":"0"},null])", "too much work"},
        {R"(["ev","^x","du","+",{"->":"2"},null])", "too much work"},
        {R"([{"*":"c","flg":0},{"->":"0"},{"c":[null]}])", "too much work"},
    };
    for (const auto& bad : cases) {
        Story story(Build(StoryOf(bad.first)));
        // The limit has to be high enough for the guards on depth and on the number of values to
        // strike first, as their rows expect their own words and not "too much work".
        story.SetStepLimit(3'000'000);
        EXPECT_THAT([&] { ReadOn(story); }, FailsWith(bad.second)) << bad.first;
    }
}

/// Damages JSON in ways that mostly keep it well-formed, so that the damage reaches the interpreter.
class Mutator {
public:
    explicit Mutator(unsigned seed) : _random(seed) {}

    // Gives a number from 0 to `count` - 1. `count` must not be 0, as the remainder would then be
    // undefined; callers check for emptiness first.
    std::size_t Below(std::size_t count) { return _random() % count; }

    // Takes its argument by value, so the caller's sound copy serves every round. It makes one to
    // three changes to the tree.
    std::string Mutate(Json json) {
        for (std::size_t left = 1 + Below(3); left > 0; --left) MutateOnce(json);
        std::string text = json.dump();
        // About one text in 20 also has a byte overwritten, which can break the JSON or its UTF-8
        // and so reaches the parser's own refusals.
        if (Below(20) == 0) text[Below(text.size())] = static_cast<char>(Below(256));
        return text;
    }

private:
    // Lists the node itself and then all its descendants, parents before children. Iterating over
    // an object yields its values, so keys are not candidates. The pointers lead into the tree and
    // hold only until it is changed, which is why `MutateOnce` collects them anew.
    static void Collect(Json& json, std::vector<Json*>& nodes) {
        nodes.push_back(&json);
        if (!json.is_structured()) return;
        for (Json& child : json) Collect(child, nodes);
    }

    void MutateOnce(Json& json) {
        static const Json kOdd = {nullptr, true, 0, -1, INT32_MIN, INT32_MAX, UINT32_MAX, 1e38, "", "0", ".^.^"};
        std::vector<Json*> nodes;
        Collect(json, nodes);
        Json& victim = *nodes[Below(nodes.size())];
        // One time in four the new value is an odd one; otherwise it is taken from the same tree,
        // so that it looks plausible where it lands. It has to be a copy: the chosen node may be
        // the victim itself, or lie around or inside it.
        Json other = Below(4) == 0 ? kOdd[Below(kOdd.size())] : *nodes[Below(nodes.size())];
        // Scalars, objects and empty arrays are replaced whole. The empty array must go this way,
        // since `Below` cannot take a size of 0.
        if (!victim.is_array() || victim.empty()) {
            victim = std::move(other);
        } else if (Below(2) == 0) {
            victim.erase(Below(victim.size()));
        } else {
            // Inserts before an existing element and never after the last one. In a story's
            // container the last element is the null or object that closes it, so it stays last:
            // `[a,null]` becomes `[x,a,null]` or `[a,x,null]`.
            victim.insert(victim.begin() + static_cast<std::ptrdiff_t>(Below(victim.size())), std::move(other));
        }
    }

    std::mt19937 _random;
};

/// Takes up to `moves` lines and choices, and goes on through a save now and then.
void Wander(Story& story, std::size_t moves, Mutator& mutator) {
    // A low limit keeps a story that was damaged into a loop from using up the time of the whole
    // test.
    story.SetStepLimit(50'000);
    for (; moves > 0 && (story.CanContinue() || !story.Choices().empty()); --moves) {
        if (story.CanContinue()) {
            story.Continue();
        } else {
            // The loop's condition ensures that there is a choice here, so `Below` gets a count
            // above 0.
            story.Choose(static_cast<int>(mutator.Below(story.Choices().size())));
        }
        // A state that the story has just saved must load again, however odd the path that led to
        // it.
        if (mutator.Below(16) == 0) story.LoadState(story.SaveState());
    }
}

/// Whether it ran to its end. Anything but an `Error` fails the test, as does what the sanitizers find.
bool Survives(const std::function<void()>& play) {
    try {
        play();
        return true;
    } catch (const Error& error) {
        // The JSON library's exceptions begin their messages with "json.exception". Finding that
        // here means that its text was passed on instead of a message that names the story's
        // field.
        EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("json.exception")))
            << "a refusal in the library's words";
        return false;
    }
}

class InkMutation : public testing::TestWithParam<const char*> {
protected:
    static constexpr int kRounds = 150;
    static constexpr std::size_t kMoves = 40;

    const std::string json = ReadFile(std::string("tests/ink/features/") + GetParam() + ".json");
    // For a longer hunt: --gtest_shuffle --gtest_repeat=N gives each repeat a new seed.
    Mutator mutator{GTEST_FLAG_GET(shuffle) ? static_cast<unsigned>(testing::UnitTest::GetInstance()->random_seed())
                                            : 1};
};

TEST_P(InkMutation, OfAStoryNeverCrashes) {
    const Json sound = Json::parse(json);
    int survivors = 0;
    for (int round = 0; round < kRounds; ++round) {
        survivors += Survives([&] {
            Story story(Build(mutator.Mutate(sound)));
            Wander(story, kMoves, mutator);
        });
    }
    // If every damaged story were refused while being built, the rounds would pass without testing
    // the interpreter at all.
    EXPECT_GT(survivors, 0) << "nothing got as far as the interpreter";
}

TEST_P(InkMutation, OfAStateNeverCrashes) {
    Story story(Build(json));
    int survivors = 0;
    for (int round = 0; round < kRounds; ++round) {
        // One story serves all rounds, so whatever the last damaged state left behind must be
        // cleared before a sound state is made.
        story.Reset();
        // Plays 0 to 39 moves so that states from different places get damaged. This is outside
        // `Survives`: the story is still sound, and an error here fails the test.
        Wander(story, mutator.Below(kMoves), mutator);
        const std::string damaged = mutator.Mutate(Json::parse(story.SaveState()));
        survivors += Survives([&] {
            story.LoadState(damaged);
            Wander(story, kMoves, mutator);
        });
    }
    EXPECT_GT(survivors, 0) << "nothing got as far as the interpreter";
}

// The empty first argument leaves out the prefix, and the last one names each test after its file,
// as in `InkMutation.OfAStoryNeverCrashes/calls`. Such names may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, InkMutation,
                         testing::Values("calls", "choices", "counts", "expressions", "externals", "glue", "list_ops",
                                         "lists", "text", "threads", "values", "weave"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace ink::test
