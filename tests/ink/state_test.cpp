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

    Story loaded = Fixture("station", 8);
    loaded.LoadState(story.SaveState());
    EXPECT_EQ(loaded.Text(), story.Text());
    EXPECT_EQ(loaded.Continue(), story.Continue());
    loaded.SwitchToDefaultFlow();
    loaded.Choose(0);
    EXPECT_EQ(ReadOn(loaded), "Paid 8.\nUndocked.\n");
}

TEST(InkState, LoadsAfterTheStoryHasGrownOrShrunk) {
    Story old = Fixture("station");
    ReadOn(old);

    Story grown = Fixture("station_grown");
    grown.SetVariable("guests", 0);
    grown.LoadState(old.SaveState());
    grown.Choose(0);
    EXPECT_EQ(ReadOn(grown), "Paid 8.\nUndocked.\n");
    grown.GoTo("annex");
    EXPECT_EQ(ReadOn(grown), "7 guests, 1 dockings, carrying ice, mail.\n");

    old.LoadState(grown.SaveState());
    EXPECT_EQ(old.GetVariable("fuel"), Value(4));
}

TEST(InkState, ADamagedOneIsRefusedAndLeavesTheStoryAsItWas) {
    using Json = nlohmann::json;
    Story story = Fixture("station");
    ReadOn(story);
    const Json sound = Json::parse(story.SaveState());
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
        {with("/globals/fuel", 1LL << 40), "in \"globals\""},
        {with("/visits/dock", -1), "in \"visits\""},
        {with("/lastRoll", "six"), "in \"lastRoll\""},
    };

    story.Choose(1);
    const std::string before = story.SaveState();
    for (const auto& damaged : cases) {
        EXPECT_THAT([&] { story.LoadState(damaged.first); }, FailsWith(damaged.second));
        EXPECT_EQ(story.SaveState(), before);
    }
}

}  // namespace
}  // namespace ink::test
