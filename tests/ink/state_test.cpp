/*
 * Saves a story's state and loads it elsewhere: into a story with another seed, into a larger or
 * smaller edition of the same story, and, once damaged, back into the story it came from. The
 * first two check that play goes on from the saved place. The last checks that a refusal names the
 * fault and its place and changes nothing.
 */
#include <nlohmann/json.hpp>

#include "stories.h"

namespace ink::test {
namespace {

TEST(InkState, HoldsEveryFlowAndTheDice) {
    Story story = Fixture("station", 7);
    ReadOn(story);
    story.SwitchFlow("radio");
    story.GoTo("dice");
    story.Continue();

    // The other seed is deliberate: the next line can be relied on to match only if the dice come
    // from the save and not from the constructor.
    Story loaded = Fixture("station", 8);
    loaded.LoadState(story.SaveState());
    EXPECT_EQ(loaded.Text(), story.Text());
    EXPECT_EQ(loaded.Continue(), story.Continue());
    loaded.SwitchToDefaultFlow();
    // The choice was offered in the default flow before the switch to "radio", so this works only
    // if flows other than the current one are saved with their choices.
    loaded.Choose(0);
    EXPECT_EQ(ReadOn(loaded), "Paid 8.\nUndocked.\n");
}

TEST(InkState, LoadsAfterTheStoryHasGrownOrShrunk) {
    Story old = Fixture("station");
    ReadOn(old);

    Story grown = Fixture("station_grown");
    // Set to 0 first, so that the 7 guests read below show that loading replaces the value and
    // does not keep what the story held.
    grown.SetVariable("guests", 0);
    grown.LoadState(old.SaveState());
    grown.Choose(0);
    EXPECT_EQ(ReadOn(grown), "Paid 8.\nUndocked.\n");
    grown.GoTo("annex");
    EXPECT_EQ(ReadOn(grown), "7 guests, 1 dockings, carrying ice, mail.\n");

    // The way back: a save from the larger story must load into the smaller one and still bring
    // the variables they share.
    old.LoadState(grown.SaveState());
    EXPECT_EQ(old.GetVariable("fuel"), Value(4));
}

TEST(InkState, ADamagedOneIsRefusedAndLeavesTheStoryAsItWas) {
    using Json = nlohmann::json;
    Story story = Fixture("station");
    ReadOn(story);
    const Json sound = Json::parse(story.SaveState());
    // Changes one field of a sound state. `at` throws if the pointer leads nowhere, so a row whose
    // field has been renamed fails loudly and does not quietly add a new field. In
    // "/flows//threads" the empty part between the slashes is the key "", which the messages show
    // as `flows[""]`.
    const auto with = [&](const char* pointer, const Json& value) {
        Json damaged = sound;
        damaged.at(Json::json_pointer(pointer)) = value;
        return damaged.dump();
    };
    const std::pair<std::string, const char*> cases[] = {
        {"", "not valid JSON at line 1, column 0, where it ends too soon"},
        {sound.dump().substr(0, 200), "not valid JSON at line 1, column 200"},
        {std::string(100'000, '['), "nested too deeply"},
        {"{}", "version"},
        {with("/version", 2), "version"},
        {with("/flow", "lost"), "no flow \"lost\""},
        {with("/flows//threads", Json::array()), "no thread"},
        {with("/flows//choices/0/thread/frames", Json::array()), "no frame"},
        {with("/flows//choices/0/thread/frames/0/position", "dock.999"), "unknown path \"dock.999\""},
        {with("/flows//choices/0/target", "bark.0"), "cannot lead to"},
        {with("/globals/fuel", 1LL << 40),
         "1099511627776, not a whole number from -2147483648 to 2147483647 (in "
         "globals[\"fuel\"])"},
        {with("/visits/dock", -1), "-1, not a whole number from 0 to 4294967295 (in visits[\"dock\"])"},
        {with("/lastRoll", "six"), "\"lastRoll\" is \"six\", not a whole number"},
        // A field of the wrong type is named, with its place.
        {"[]", "expected an object with \"version\", found an array"},
        {with("/flows", Json::array()), "\"flows\" is an array, not an object"},
        {with("/flow", 0), "\"flow\" is 0, not a string"},
        {with("/flows//text", 5), "\"text\" is 5, not a string (in flows[\"\"])"},
        {with("/flows//tags", Json::array({1})), "a tag is 1, not a string (in flows[\"\"])"},
        {with("/flows//operands", Json::object()), "\"operands\" is an object, not an array (in flows[\"\"])"},
        {with("/flows//operands", Json::array({Json::array()})),
         "the value is an array, not a value of the story (in flows[\"\"].operands[0])"},
        {with("/flows//threads/0", Json::array()),
         "expected an object with \"frames\", found an array (in flows[\"\"].threads[0])"},
        {with("/flows//threads/0/frames/1/inExpression", nullptr),
         "\"inExpression\" is null, not true or false (in flows[\"\"].threads[0].frames[1])"},
        {with("/flows//threads/0/frames/1/temporaries/price", {{"variable", 5}, {"frame", 1}}),
         "\"variable\" is 5, not a string (in flows[\"\"].threads[0].frames[1].temporaries[\"price\"])"},
        {with("/flows//choices/2/fallback", 1), "\"fallback\" is 1, not true or false (in flows[\"\"].choices[2])"},
        {with("/flows//choices/0/thread/cameFrom", 1),
         "\"cameFrom\" is 1, not a string (in flows[\"\"].choices[0].thread)"},
        {with("/globals/Cargo/items", "ice"), "\"items\" is \"ice\", not an array (in globals[\"Cargo\"])"},
    };

    // Moves the story on after `sound` was taken, so its own state differs from the one in the
    // damaged saves. A load that took over some fields before it failed would then show in the
    // comparison; without this step it could go unseen.
    story.Choose(1);
    const std::string before = story.SaveState();
    for (const auto& damaged : cases) {
        EXPECT_THAT([&] { story.LoadState(damaged.first); }, FailsWith(damaged.second)) << damaged.first;
        // Compared after each row, since all rows use the same story and a later refusal must not
        // cover up what an earlier one changed.
        EXPECT_EQ(story.SaveState(), before);
    }
}

}  // namespace
}  // namespace ink::test
