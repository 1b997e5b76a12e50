// What the game asks of a story. The language itself is checked against inkjs, on the stories in features/.

#include "stories.h"

namespace ink::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each test gets its own fixture object and so a fresh "station" story, whatever another test did
// to its variables or flows.
class InkStory : public testing::Test {
protected:
    std::string Play(std::string_view path) {
        story.GoTo(path);
        return ReadOn(story);
    }

    Story story = Fixture("station");
};

TEST_F(InkStory, GivesLinesTagsAndChoices) {
    EXPECT_EQ(story.Continue(), "Docked 1 times with 3.\n");
    EXPECT_THAT(story.Tags(), ElementsAre("calm"));
    // To know that a line is complete, the story may run on past its end. Whatever that changes
    // must not be visible until the next line is read.
    EXPECT_EQ(story.GetVariable("fuel"), Value(3)) << "looking ahead left its mark";

    EXPECT_EQ(ReadOn(story), "Menu.\n");
    EXPECT_THAT(story.Tags(), IsEmpty());
    EXPECT_THAT(story.Choices(), ElementsAre("Refuel", "Rest"));
    story.Choose(0);
    EXPECT_EQ(ReadOn(story), "Paid 8.\nUndocked.\n");
    EXPECT_THAT(story.Choices(), IsEmpty());
}

TEST_F(InkStory, RefusedRequestsChangeNothing) {
    ReadOn(story);
    const std::string before = story.SaveState();
    EXPECT_THAT([&] { story.Continue(); }, FailsWith("cannot continue"));
    EXPECT_THAT([&] { story.Choose(-1); }, FailsWith("index -1"));
    // Only indexes 0 and 1 are valid. The story holds a third choice, a fallback, which is neither
    // listed nor counted.
    EXPECT_THAT([&] { story.Choose(2); }, FailsWith("index 2 among 2")) << "the fallback is not on offer";
    EXPECT_THAT([&] { story.GoTo("dock.attic"); }, FailsWith("dock.attic"));
    EXPECT_THAT([&] { story.GoTo(""); }, FailsWith("unknown path"));
    // "price" exists in this story only as a temporary, and those cannot be set from outside.
    EXPECT_THAT([&] { story.SetVariable("price", 1); }, FailsWith("undeclared variable \"price\""));
    EXPECT_THAT([&] { story.GetVariable("oxygen"); }, FailsWith("oxygen"));
    EXPECT_EQ(story.SaveState(), before);
}

// The jump replaces the call stack. "menu" is normally reached through a tunnel; entered by
// `GoTo`, its second choice tries to return from a tunnel that is no longer there.
TEST_F(InkStory, GoingToAPathDropsTheTunnelAndCountsAVisit) {
    ReadOn(story);
    EXPECT_EQ(Play("dock"), "Docked 2 times with 4.\nMenu.\n");
    Play("menu");
    story.Choose(1);
    EXPECT_THAT([&] { ReadOn(story); }, FailsWith("outside a tunnel"));
}

TEST_F(InkStory, ResetReturnsToTheBeginning) {
    const std::string beginning = story.SaveState();
    ReadOn(story);
    story.SwitchFlow("aside");
    story.Reset();
    // Comparing whole saves also covers the extra flow, the visit counts and the variables,
    // without naming them one by one.
    EXPECT_EQ(story.SaveState(), beginning);
}

TEST_F(InkStory, VariablesCrossInBothDirections) {
    EXPECT_EQ(story.GetVariable("ratio"), Value(0.5f));
    // A list reads as the text that the story would print for it.
    EXPECT_EQ(story.GetVariable("Cargo"), Value("ice, mail"));
    // A variable that held a number may be given text, and characters of several bytes must come
    // through whole.
    story.SetVariable("fuel", "满");
    EXPECT_EQ(story.Continue(), "Docked 1 times with 满.\n");
}

TEST_F(InkStory, FlowsKeepTheirPlacesAndShareVariables) {
    story.Continue();
    story.SwitchFlow("radio");
    story.GoTo("bark");
    EXPECT_EQ(story.Continue(), "Look out!\n");
    story.SetVariable("fuel", 9);

    story.SwitchToDefaultFlow();
    // Tags belong to a flow: those of the line last read here are back after the visit to "radio".
    EXPECT_THAT(story.Tags(), ElementsAre("calm"));
    ReadOn(story);
    story.SwitchFlow("radio");
    EXPECT_EQ(ReadOn(story), "Too late.\n");

    // Removing a flow that does not exist is no error.
    story.RemoveFlow("never made");
    // "radio" is the current flow at this point, so its removal must also lead back to the default
    // one, where the choice below is waiting. "Paid 20." in place of the usual "Paid 8." shows
    // that the fuel set in "radio" counts here too.
    story.RemoveFlow("radio");
    EXPECT_THAT(story.SaveState(), testing::Not(testing::HasSubstr("radio")));
    story.Choose(0);
    EXPECT_EQ(story.Continue(), "Paid 20.\n");
}

TEST_F(InkStory, AnUnsafeFunctionIsCalledOnceAndOnlyWhenItsLineIsRead) {
    std::vector<std::vector<Value>> calls;
    story.Bind("ping", [&](std::span<const Value> arguments) {
        // Copies the arguments, because a span only refers to values that belong to the caller.
        calls.emplace_back(arguments.begin(), arguments.end());
        return true;
    });
    // "signal" calls this one as well, and without a binding the story would stop with an error.
    story.Bind("log", [](auto) { return Value(); });

    story.GoTo("signal");
    EXPECT_EQ(story.Continue(), "Calling.\n");
    // The call to `ping` belongs to the next line. Reading "Calling." looks ahead but has to stop
    // short of it, since a call into the game cannot be undone.
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(ReadOn(story), "Heard true.\n");
    EXPECT_THAT(calls, ElementsAre(ElementsAre(Value(3), Value("Ann"))));
}

TEST_F(InkStory, ASafeFunctionIsCalledAheadAndWhatItSetsIsTakenBack) {
    int calls = 0;
    const auto ping = [&](auto) {
        story.SetVariable("fuel", 0);
        return ++calls;
    };
    story.Bind("ping", ping, Lookahead::Safe);
    story.GoTo("signal");
    story.Continue();
    // The call has already been made, although only "Calling." was read. The story takes back the
    // fuel of 0 that was set during it, while `calls` is the game's own and keeps its count.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(story.GetVariable("fuel"), Value(3));
}

TEST_F(InkStory, AnUnboundFunctionNeedsAFallback) {
    // `ping` is not bound either, but it has a fallback in the story, which gives "Heard nobody."
    // below. `log` has none.
    EXPECT_THAT([&] { Play("signal"); }, FailsWith("\"log\" is not bound"));
    story.Bind("log", [](auto) { return Value(); });
    EXPECT_EQ(Play("signal"), "Calling.\nHeard nobody.\n");
}

TEST_F(InkStory, SurvivesAFunctionThatThrowsOrMovesTheStory) {
    // The return type must be written out, since a lambda that only throws would be deduced to
    // return void.
    story.Bind("ping", [](auto) -> Value { throw std::logic_error("the game's own"); });
    EXPECT_THROW(Play("signal"), std::logic_error);
    story.Bind("ping", [&](auto) { return story.Continue(); });
    EXPECT_THAT([&] { Play("signal"); }, FailsWith("an external function may"));
    // The story must be usable after both failures, so whatever bars an external function from
    // moving it has to be lifted when that function throws.
    EXPECT_EQ(Play("bark"), "Look out!\nToo late.\n");
}

TEST_F(InkStory, AFaultComesOnItsOwnLineAndEndsTheFlow) {
    story.SetVariable("fuel", 0);
    story.GoTo("divide");
    // The fault is met while looking ahead, but it must not cost the player the sound line before
    // it.
    EXPECT_EQ(story.Continue(), "Before.\n");
    EXPECT_THAT([&] { story.Continue(); }, FailsWith("division by zero (at divide."));
    EXPECT_FALSE(story.CanContinue());
}

TEST_F(InkStory, AWarningIsGivenOnceWithItsLine) {
    std::vector<std::string> warnings;
    story.OnWarning([&](const std::string& message) { warnings.push_back(message); });
    story.GoTo("unset");
    story.Continue();
    // The cause was already met in looking ahead. The warning is held back until its line is read,
    // and must not be given a second time then.
    EXPECT_THAT(warnings, IsEmpty());
    EXPECT_EQ(ReadOn(story), "0\n");
    EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr("\"late\"")));
}

// Here we differ from inkjs on purpose: its numbers are doubles, and it overlooks this kind of upper bound.
TEST_F(InkStory, HasShort32BitNumbersAndMixedRangeBounds) {
    // A third as a float prints as 0.33333334, where a double would show 0.3333333333333333.
    EXPECT_EQ(Play("digits"), "0.33333334 0.1 10000000000 0\n");
    EXPECT_EQ(Play("ranges"), "ice, ore\n");

    story.SetVariable("fuel", INT32_MAX);
    Play("dock");
    // Docking adds one to the fuel, and integers wrap: 2147483647 + 1 gives -2147483648.
    EXPECT_EQ(story.GetVariable("fuel"), Value(INT32_MIN));
}

// Here, too, we differ from inkjs on purpose: it offers a sticky choice that has no text, condition or content only
// until it is first taken.
TEST(InkChoices, KeepAStickyChoiceThatHasNoText) {
    // - (top) Top {top}.
    // + [] Again.
    //   -> top
    Story story(Build(StoryOf(R"([[["^Top ","ev",{"CNT?":".^"},"out","/ev","^.","\n",{"*":".^.c-0","flg":0},
        {"c-0":["^ Again.","\n",{"->":".^.^"},{"->":"0.g-0"},{"#f":5}],"#f":5,"#n":"top"}],{"g-0":["done",{"#f":5}]}],
        "done",{"#f":1}])")));
    // The choice has no text, so it is listed as an empty string. Taking it prints "Again." and
    // returns to the top, whose count goes up by one; it must still be on offer the third time.
    for (const char* top : {"Top 1.\n", "Again.\nTop 2.\n", "Again.\nTop 3.\n"}) {
        EXPECT_EQ(ReadOn(story), top);
        EXPECT_THAT(story.Choices(), ElementsAre(""));
        story.Choose(0);
    }
}

// Here inkjs is no guide: it overflows its stack when a `ref` parameter has the name of the variable handed to it.
TEST(InkReferences, AParameterNamedAsTheVariableHandedToItIsThatVariable) {
    Story story = Fixture("references");
    EXPECT_EQ(ReadOn(story), "Count is 7.\nNow 70.\nLast 141.\n");
}

TEST(InkNumbers, PrintTheFewestDigitsThatAFloatHolds) {
    // Numbers are kept as text and pasted into the JSON, so that the parser sees exactly these
    // spellings. Near 123456789 floats lie 8 apart; the nearest is 123456792, and eight digits,
    // 12345679, are enough to single it out, so a zero fills the last place. Exponents begin at
    // 1e21, while 1e20 is written out.
    const std::pair<const char*, const char*> cases[] = {
        {"2.5", "2.5"},
        {"-0.0", "0"},
        {"0.000001", "0.000001"},
        {"1.5e-7", "1.5e-7"},
        {"-0.33333334", "-0.33333334"},
        {"123456789.0", "123456790"},
        {"1.0e20", "100000000000000000000"},
        {"1.0e21", "1e+21"},
        {"-3.4e38", "-3.4e+38"},
    };
    for (const auto& [number, text] : cases) {
        Story story(Build(StoryOf(std::string(R"(["ev",)") + number + R"(,"out","/ev","\n","done",null])")));
        EXPECT_EQ(story.Continue(), std::string(text) + "\n") << number;
    }
}

TEST(InkChance, FollowsTheSeed) {
    const auto roll = [](std::int32_t seed) {
        Story story = Fixture("station", seed);
        story.GoTo("dice");
        return story.Continue();
    };
    EXPECT_EQ(roll(1), roll(1));
    // Holds only as long as these two seeds happen to roll different lines. After a change to the
    // generator or to the "dice" knot, equal rolls here need not mean that the seed is ignored.
    EXPECT_NE(roll(1), roll(2));
}

}  // namespace
}  // namespace ink::test
