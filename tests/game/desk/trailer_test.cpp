/*
 * Plays the stories of the TrailerScene by choosing one and scrolling through its lines, which
 * stand in the world in front of a camera. Brightness and depth decide which line counts as
 * readable, and the tests compare that text with the scroll position. They also check that the end
 * is reported once per story.
 */
#include "engine/text/world_text.h"
#include "game/desk/trailer_director.h"
#include "game/game_test.h"

namespace Quorvel {
namespace {

class TrailerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Scenes::Get().LoadNow("TrailerScene");
        RunSeconds(2.1f);
        // Read only after the scene is loaded and running, since the director belongs to it.
        trailer = TrailerDirector::Instance;
    }

    void Choose(std::string_view story) {
        ASSERT_TRUE(Tap(story));
        RunSeconds(2.1f);
    }

    void ScrollTo(float position) {
        At<ScrollView>("Screen/Scroll")->SetNormalizedPosition(position);
        RunFrames(2);
    }

    static const auto& Lines() { return ObjectAt("Lines").Children(); }

    /// The lines ahead that are at full brightness.
    static std::string Readable() {
        std::string texts;
        for (const auto& line : Lines()) {
            // A line with a smaller z than the camera has been passed, so it is left out whatever
            // its alpha.
            if (line->WorldPosition().z < ObjectAt("Rig/Camera").WorldPosition().z) continue;
            if (line->Get<WorldText>()->color.a > 0.99f) texts += line->Get<WorldText>()->text;
        }
        return texts;
    }

    Ref<TrailerDirector> trailer;
};

TEST_F(TrailerTest, ScrollingBringsEveryLineIntoViewInItsTurn) {
    Choose("尾声 · 下山");
    EXPECT_EQ(Readable(), "那天夜里\n");
    EXPECT_EQ(Lines().back()->Get<WorldText>()->color.a, 0);
    EXPECT_TRUE(Shows("向上滑动"));

    const auto last = static_cast<float>(Lines().size() - 1);
    for (std::size_t i = 1; i < Lines().size(); ++i) {
        // Position 1 is the start and 0 the end. With five lines the stops would be 0.75, 0.5,
        // 0.25 and 0, and at each one exactly one line may be readable.
        ScrollTo(1 - static_cast<float>(i) / last);
        EXPECT_EQ(Readable(), Lines()[i]->Get<WorldText>()->text);
    }
    EXPECT_EQ(Readable(), "已回\n");
    RunSeconds(1);
    EXPECT_FALSE(Shows("向上滑动"));
}

TEST_F(TrailerTest, TheEndComesOnceAndHoldsUntilTheNextStoryStartsAfresh) {
    int ends = 0;
    trailer->scroll->onReachEnd.Add(trailer.Get(), [&] { ++ends; });
    Choose("尾声 · 下山");
    // Overshooting to -0.02 already counts as the end. Going back to 0.1 and touching 0 again
    // neither reports it twice nor brings an earlier line back.
    for (const float position : {-0.02f, 0.1f, 0.0f, 0.1f}) ScrollTo(position);
    RunSeconds(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Readable(), "已回\n");

    RunSeconds(4.5f);
    EXPECT_FALSE(Shows("尾声 · 下山"));
    Choose("预告 · 下一班");
    EXPECT_EQ(Readable(), "十二月，初雪\n");
    EXPECT_TRUE(Shows("向上滑动"));
    ScrollTo(0);
    // The new story reports its own end, so the count goes from 1 to 2.
    EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace Quorvel
