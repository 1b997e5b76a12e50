/*
 * Lets talks and barks compete in the gameplay scene and checks which words are on the screen
 * after measured times. Talks are started through the brain or by triggers in the scene, while
 * barks also come from the level timer and the craft's death. The brain keeps running talks and
 * cool-downs from one step of a test to the next, so many of the waits are there to let an earlier
 * one run out.
 */
#include "game/level/qv_level_timer.h"
#include "game/level/qv_player_life.h"
#include "game/quest_ui/qv_level_timer_ui.h"
#include "game/story/qv_moon_level_bark.h"
#include "game/story/qv_talkie_spec_trigger.h"
#include "game/story/radio_test.h"
#include "game/story/story_manager.h"
#include "game/story/text_utility.h"

namespace Quorvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Ten Chinese characters. In "talk.two" they stay up for somewhere between 3.1 and 3.3 seconds,
// which the timings below rely on.
constexpr std::string_view kFirstLine = "Chief: 一二三四五六七八九十";

class Talkie : public RadioTest {
protected:
    static void Talk(std::string_view path, int priority = 3) { brain->TriggerDialog(path, priority, nullptr); }

    /// Whether a bark is let through. It is heard out.
    bool Barks(std::string_view type, int priority) {
        // What is shown is read right after the call. The 1.5 seconds that follow also count
        // towards the cool-downs of the next bark.
        brain->Bark(type, priority);
        const bool heard = Shows("Ouch") || Shows("Late");
        RunSeconds(1.5f);
        return heard;
    }

    /// Lets the time run out with the craft at a place, and waits for the bark's delay.
    void TimeUpAt(Vec2 place) {
        // Waits out the cool-down shared by all barks, so that an earlier bark cannot silence the
        // one expected here.
        RunSeconds(brain->allBarkCoolDownTime + 1);
        craft->Teleport(place);
        QVLevelTimer::Instance->CountDown(0.05f);
        RunSeconds(1.25f);
    }
};

TEST(WordCount, CountsChineseCharactersAndSpaces) {
    // Counted are the two characters and the space. The code in brackets, the full-width
    // punctuation, the letter, the digit and the line break add nothing.
    EXPECT_EQ(TextUtility::GetWordCount("[speaker=tang]收到，a 1。\n"), 3);
    // Tests both ends of the counted range: U+4E00 and U+9FBB count, their outer neighbours do
    // not, and neither does the full-width space.
    EXPECT_EQ(TextUtility::GetWordCount("\u4DFF\u4E00\u9FBB\u9FBC\u3000"), 2);
}

TEST_F(Talkie, ShowsEachLineForAsLongAsItTakesToRead) {
    Talk("talk.two");
    RunSeconds(3.1f);
    EXPECT_TRUE(Shows(kFirstLine));
    RunSeconds(0.2f);
    EXPECT_TRUE(Shows("Tang: Second"));
    RunSeconds(1.4f);
    EXPECT_FALSE(Shows("Second"));

    Talk("talk.long");
    RunSeconds(7.9f);
    EXPECT_TRUE(Shows(kFirstLine));
    RunSeconds(0.6f);
    EXPECT_FALSE(Shows(kFirstLine));
}

TEST_F(Talkie, ATalkGivesWayOnlyToItsEqualOrBetter) {
    Talk("talk.two", 4);
    Talk("talk.other", 3);
    brain->Bark("Die", 3);
    EXPECT_TRUE(Shows(kFirstLine));

    Talk("talk.other", 4);
    EXPECT_TRUE(Shows("Other"));
    // Lets "Other" finish. A talk that is over no longer holds its priority of 4, so even a talk
    // of priority 0 may start.
    RunSeconds(1.1f);
    Talk("talk.two", 0);
    EXPECT_TRUE(Shows(kFirstLine));
}

TEST_F(Talkie, ABarkHoldsATalkWhereItIs) {
    Talk("talk.two");
    // Shortly before the first line would end. After the bark the talk goes on to its second line
    // instead of starting again.
    RunSeconds(3);
    brain->Bark("Die", 3);
    RunSeconds(1.1f);
    EXPECT_TRUE(Shows("Chief: Ouch"));
    RunSeconds(0.2f);
    EXPECT_TRUE(Shows("Tang: Second"));

    brain->Bark("Die", 5);
    Talk("talk.two");
    // The second line is up 3.3 seconds after the request, just as without a bark, so the bark of
    // priority 5 has not put the talk off.
    RunSeconds(3.3f);
    EXPECT_TRUE(Shows("Tang: Second"));

    EXPECT_THAT(StoryManager::Instance->SaveState(), Not(HasSubstr("QVBark"))) << "the level's snapshot";
    StoryManager::Instance->Apply();
    EXPECT_THAT(StoryManager::Instance->SaveState(), HasSubstr("QVBark"));
    // Leaving the level takes the bark out of the saved state again, although Apply had let it in.
    Scenes::Get().LoadNow("LoadingScene");
    EXPECT_THAT(StoryManager::Instance->SaveState(), Not(HasSubstr("QVBark")));
}

TEST_F(Talkie, BarksCoolDownTogetherAndByType) {
    EXPECT_TRUE(Barks("Die", 3));
    EXPECT_FALSE(Barks("TimeUp", 3));
    // Together with the 1.5 seconds of each call above, 25 seconds have passed since the first
    // bark: enough for the cool-down shared by all, but not for that of the type "Die".
    RunSeconds(22);
    EXPECT_FALSE(Barks("Die", 3));
    EXPECT_TRUE(Barks("TimeUp", 3));
    // Priority 5 gets through although both cool-downs are still running.
    EXPECT_TRUE(Barks("Die", 5));
    EXPECT_THROW(brain->Bark("Sneeze", 5), Error);
}

TEST_F(Talkie, AnEventMayStartAnotherTalkAndABadOneIsLogged) {
    At<QVTalkieSpecTrigger>("Events")->Trigger();
    EXPECT_TRUE(Shows("Other"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[event=x]Go")));
    EXPECT_FALSE(RunUntil([] { return Shows("Never"); }, 3));
}

TEST_F(Talkie, ATriggerOfTheBarkTypeStartsNothing) {
    At<QVTalkieSpecTrigger>("Barker")->Trigger();
    EXPECT_FALSE(RunUntil([] { return Shows("Other"); }, 1));
}

TEST_F(Talkie, ADelayedTriggerCountsFromItsRequest) {
    const auto trigger = At<QVTalkieSpecTrigger>("Long");
    trigger->Trigger();
    RunSeconds(0.15f);
    EXPECT_FALSE(Shows(kFirstLine));
    trigger->Trigger();
    ASSERT_TRUE(WaitFor(kFirstLine));

    Talk("talk.other");
    // Leaves time for a second start to show itself. The repeated request must not replace the
    // talk that came after it.
    RunSeconds(0.6f);
    EXPECT_TRUE(Shows("Other"));
}

TEST_F(Talkie, TheMoonRunIsCommentedOnByHowItGoes) {
    craft->Teleport({-20, 0});
    QVLevelTimer::Instance->CountDown(0.1f);
    EXPECT_TRUE(WaitFor("Other"));
    EXPECT_TRUE(WaitFor("Ouch"));

    // The time-up's bark is already waiting when the craft dies of it.
    TimeUpAt({-34.1f, 0});
    // The two places lie on either side of a border: -34.1 is still close, while exactly -34 is
    // not.
    EXPECT_TRUE(Shows("So close"));
    TimeUpAt({-34, 0});
    EXPECT_TRUE(Shows("Late"));

    RunSeconds(2);
    craft->Teleport({-40, 0});
    TimeUpAt({-40, 0});
    EXPECT_TRUE(Shows("Late")) << "there is no next link";

    // The long wait gives earlier barks time to cool down before the craft dies with the timer's
    // display switched off.
    RunSeconds(40);
    QVLevelTimerUI::Instance->Deactivate();
    craft->Get<QVPlayerLife>()->Kill();
    EXPECT_FALSE(RunUntil([] { return Shows("Ouch"); }, 2));
}

TEST_F(Talkie, ALinkReachedInTheLastFiveSecondsHasATalkOfItsOwn) {
    for (const auto& [timeLeft, words] : {std::pair{5.1f, "Other"}, {5.0f, "一二三"}}) {
        // No frame runs between this call and the next, so the time left is exactly the one set:
        // 5.1 is outside the last five seconds and 5.0 is inside.
        QVLevelTimer::Instance->CountDown(timeLeft);
        At<QVMoonLevelBark>("Level")->HandleActivateNewIntel();
        RunSeconds(0.5f);
        EXPECT_TRUE(Shows(words));
    }
}

}  // namespace
}  // namespace Quorvel
