/*
 * Checks how deaths, time-ups and quick legs move the difficulty, and how it sets the countdown
 * and the stardust award. The fixture builds a row of linked checkpoints, and a test walks along
 * them with ReachNextLink, which starts the next leg and collects the award. Die feeds in deaths
 * between links. The first link must be reached before deaths count.
 */
#include "game/level/checkpoint.h"
#include "game/level/level_test.h"
#include "game/level/qv_level_timer.h"
#include "game/level/qv_moon_dynamic_difficulty.h"
#include "game/level/qv_stardust_manager.h"

namespace Quorvel {
namespace {

/// A chain of links ten units apart, whose legs take 30 seconds at the starting difficulty.
class Difficulty : public LevelTest {
protected:
    static constexpr int kLinks = 8;

    void SetUp() override {
        LevelTest::SetUp();
        std::string level = R"(
- name: Moon
  QVMoonDynamicDifficulty: {timeMultipliers: [1.4, 1.3, 1.2, 1.1, 1, 0.9, 0.8, 0.7, 0.6], goDownMultipliers: [1]}
- name: Hud
  Canvas:
  QVLevelTimerUI: {progressFill: Bar, counter: Digits}
  children:
    - {name: Bar, Image: }
    - {name: Digits, Image: , QVLevelTimerCounter: {text: Number}, children: [{name: Number, Text: }]})";
        for (int link = 0; link < kLinks; ++link) {
            level +=
                fmt::format("\n- {{name: Link{}, use: prefabs/bare_checkpoint, position: [{}, 5], ", link, link * 10);
            // The last link has no next. Its text is not a format string, so its closing brace is
            // single.
            level +=
                link + 1 < kLinks ? fmt::format("IntelCheckpoint: {{next: Link{}}}}}", link + 1) : "IntelCheckpoint: }";
        }
        LoadLevel(level);
        moon = QVMoonDynamicDifficulty::Instance;
        timer = QVLevelTimer::Instance;
    }

    /// Reaches the next link, and returns its award.
    int ReachNextLink() {
        Visit({10 * _nextLink++, 5});
        return QVStardustManager::Instance->ConsumeAll();
    }

    /// Reports deaths, each this long after the one before, with the countdown held.
    void Die(int times, float secondsApart) {
        // Nine deaths six seconds apart take 54 seconds, which would outlast a leg of 30 and add a
        // time-up to the points. The event is raised without calling Kill.
        timer->Pause();
        for (int i = 0; i < times; ++i) {
            RunSeconds(secondsApart);
            life->OnPlayerDie.Raise();
        }
        timer->Play();
    }

    Ref<QVMoonDynamicDifficulty> moon;
    Ref<QVLevelTimer> timer;

private:
    int _nextLink = 0;
};

TEST_F(Difficulty, TheNinthSpacedDeathLowersItButQuickOnesHardlyCount) {
    for (int death = 0; death < 100; ++death) life->OnPlayerDie.Raise();
    EXPECT_EQ(moon->Difficulty(), 5) << "before the first countdown";
    EXPECT_EQ(ReachNextLink(), 0);

    Die(8, 6);
    EXPECT_EQ(moon->Difficulty(), 5);
    Die(1, 6);
    EXPECT_EQ(moon->Difficulty(), 4);

    // At one second apart it takes 63 deaths to do what nine did at six seconds apart.
    Die(62, 1);
    EXPECT_EQ(moon->Difficulty(), 4);
    Die(1, 1);
    EXPECT_EQ(moon->Difficulty(), 3);
}

TEST_F(Difficulty, ATimeUpAloneFallsJustShortAndADeathAfterItTipsTheScale) {
    ReachNextLink();
    RunSeconds(31);
    EXPECT_EQ(moon->Difficulty(), 5);
    life->OnPlayerDie.Raise();
    EXPECT_EQ(moon->Difficulty(), 4);
}

TEST_F(Difficulty, AKillingTimeUpLowersItAndTheLegStartsAgainWithMoreTime) {
    timer->killPlayerWhenTimeUp = true;
    ReachNextLink();
    EXPECT_FLOAT_EQ(timer->TotalTime(), 30);
    RunSeconds(31);
    EXPECT_EQ(moon->Difficulty(), 4);
    EXPECT_FLOAT_EQ(timer->TotalTime(), 33);

    // At one step per time-up, legs of 33, 36 and 39 seconds lead from 4 to 1 in about 108
    // seconds. The rest of the time shows that 1 is the floor.
    RunSeconds(250);
    EXPECT_EQ(moon->Difficulty(), 1);
    EXPECT_FLOAT_EQ(moon->CalculateTime(5), 10.5f);
}

TEST_F(Difficulty, FastLegsPayMostAndRaiseItUpToTheHardest) {
    ReachNextLink();
    // The second 9 shows the ceiling. There the last multiplier applies: 30 * 0.6 = 18 seconds.
    for (const int expected : {6, 7, 8, 9, 9}) {
        EXPECT_EQ(ReachNextLink(), 63);
        EXPECT_EQ(moon->Difficulty(), expected);
    }
    EXPECT_FLOAT_EQ(timer->TotalTime(), 18);
}

TEST_F(Difficulty, AMiddlingLegCarriesItsPointsToTheNext) {
    ReachNextLink();
    // Both legs are alike. The first leaves the difficulty at 5, and its points help the second to
    // reach 6.
    for (const int expected : {5, 6}) {
        Die(6, 6);
        RunSeconds(23);
        EXPECT_EQ(ReachNextLink(), 52);
        EXPECT_EQ(moon->Difficulty(), expected);
    }
}

TEST_F(Difficulty, TheAwardShrinksWithDeathsAndSlowness) {
    // Puts a change of level out of reach, so that the legs differ only in deaths and time.
    moon->changeLevelPoints = 1000;
    ReachNextLink();
    const struct {
        int deaths;
        float seconds;
        int award;
    } legs[] = {{5, 43, 26}, {11, 43, 24}, {12, 43, 22}, {11, 1, 60}, {12, 1, 54}};
    for (const auto& [deaths, seconds, award] : legs) {
        Die(deaths, 6);
        // Replaces the leg's own countdown, so 43 seconds leave 7. The deaths before it still
        // lower the award.
        timer->CountDown(50);
        RunSeconds(seconds);
        EXPECT_EQ(ReachNextLink(), award);
    }
}

TEST_F(Difficulty, ALinkIsLockedOnceTheNextIsReachedAndAnEmptyCountdownIsHarmless) {
    ReachNextLink();
    // A countdown of zero pays the full award but does not raise the difficulty, as a fast leg
    // would.
    timer->CountDown(0);
    EXPECT_EQ(ReachNextLink(), 63);
    EXPECT_EQ(moon->Difficulty(), 5);

    At<Checkpoint>("Link1")->Deactivate(true);
    Visit({0, 5});
    EXPECT_FALSE(Checkpoint::ActiveCheckpoint());
}

}  // namespace
}  // namespace Quorvel
