/*
 * Runs the countdown bar and the stardust counter against the real timer and stardust manager, and
 * reads back what a player would see. Both fixtures put several components on one object, where
 * "." in a description refers to that same object. The expected values follow from the seconds
 * simulated so far, so changing one wait shifts the checks after it.
 */
#include "engine/ui/ui_test.h"
#include "game/game_test.h"
#include "game/level/qv_level_timer.h"
#include "game/level/qv_stardust_manager.h"
#include "game/quest_ui/qv_level_timer_ui.h"
#include "game/quest_ui/qv_stardust_display.h"

namespace Quorvel {
namespace {

class LevelTimerUITest : public UiTest<GameTest> {
protected:
    void SetUp() override {
        UiTest::SetUp();
        AddContent("strings/Test.yaml", "{Start: begun, Up: over, End: ended}");
        LoadCanvas(R"(
- name: Bar
  QVLevelTimer: {}
  Image: {color: "#000000"}
  QVLevelTimerUI:
    progressFill: .
    counter: Counter
    activateString: Test/Start
    timeUpString: Test/Up
    deactivateString: Test/End
- {name: Counter, Text: {}, CanvasGroup: {alpha: 0}, UIFlicker: {flickImage: false}, QVLevelTimerCounter: {text: .}}
- name: Strip
  Text: {}
  UIFlicker: {flickImage: false}
  QVNotification: {text: ., textFlicker: ., displayTime: 0.5})");
    }

    static void CountDown(float time) { QVLevelTimer::Instance->CountDown(time); }
    // The bar names itself as its progress fill, so the share of time left can be read from its
    // own horizontal scale.
    static float Fill() { return ObjectAt("Ui/Bar").scale.x; }
    static std::string LastNotice() { return In<Text>("Strip")->GetText(); }
    // The counter may keep its last text while faded out, so digits count as shown only when the
    // alpha is above zero.
    static std::string Digits() { return In<CanvasGroup>("Counter")->alpha > 0 ? In<Text>("Counter")->GetText() : ""; }
};

TEST_F(LevelTimerUITest, FollowsACountdownFromItsStartToDeactivation) {
    EXPECT_FALSE(QVLevelTimerUI::Instance->Active());
    CountDown(12);
    EXPECT_EQ(In<Image>("Bar")->color, kWhite);
    RunSeconds(1.5f);
    EXPECT_EQ(In<Image>("Bar")->color, kBlack);
    EXPECT_EQ(LastNotice(), "begun");
    EXPECT_EQ(Digits(), "");

    // Now 6.3 of the 12 seconds are gone: 5.7 / 12 is 0.475, and the digits round 5.7 up to 6.
    RunSeconds(4.8f);
    EXPECT_NEAR(Fill(), 0.475f, 0.01f);
    EXPECT_EQ(Digits(), "6");
    RunSeconds(7.5f);
    EXPECT_EQ(Fill(), 0);
    EXPECT_EQ(Digits(), "");
    EXPECT_EQ(LastNotice(), "over");

    // Time running out does not deactivate the display, so a second countdown brings no new start
    // notice. It begins at exactly ten, and the digits wait for the time to pass from above ten to
    // below.
    CountDown(10);
    RunSeconds(2);
    EXPECT_EQ(LastNotice(), "over") << "it was still active";
    EXPECT_EQ(Digits(), "") << "ten seconds were never crossed";

    QVLevelTimerUI::Instance->Deactivate();
    RunSeconds(1);
    EXPECT_EQ(LastNotice(), "ended");
    // The bar stood at 8 of 10 seconds when it was deactivated and must not have moved in the
    // second since.
    EXPECT_NEAR(Fill(), 0.8f, 0.01f);
}

TEST_F(LevelTimerUITest, DigitsThatReturnWhileFlickeringOutStay) {
    CountDown(10.1f);
    RunSeconds(2);
    // The digits came up when the first countdown passed ten. The restart at 10.1 sends them away,
    // and 0.1 seconds later they are due again, so the unfinished flicker must not hide them
    // afterwards.
    CountDown(10.1f);
    RunSeconds(0.5f);
    EXPECT_EQ(Digits(), "10");
}

TEST_F(LevelTimerUITest, ACountdownOfNoTimeEmptiesTheBar) {
    // With a total of zero the share of time left has no value of its own, and the bar has to
    // settle at 0.
    CountDown(0);
    RunFrames(1);
    EXPECT_EQ(Fill(), 0);
}

using StardustDisplayTest = UiTest<GameTest>;

TEST_F(StardustDisplayTest, JumpsOrCountsUpLitAndCountsDownUnlit) {
    LoadCanvas(R"(
- name: Dust
  QVStardustManager: {}
  Image: {}
  Text: {color: "#000000"}
  QVStardustDisplay: {iconImage: ., numberText: ., numberFormat: "×{0}", numberSpeedCurve: 20})");
    const Ref<Text> number = In<Text>("Dust");
    // A first gain of 3 is on display in full after one frame, without counting.
    QVStardustManager::Instance->Add(3);
    RunFrames(1);
    EXPECT_EQ(number->GetText(), "×0003");

    QVStardustManager::Instance->Add(23);
    // Going from 3 to 26 at 20 a second, half a second adds 10 and gives 13. The 23 steps take
    // 1.15 seconds, and the number stays lit for a moment after the last one.
    RunSeconds(0.5f);
    EXPECT_EQ(number->GetText(), "×0013");
    RunSeconds(0.65f);
    EXPECT_EQ(number->GetText(), "×0026");
    EXPECT_EQ(number->color, kWhite);
    RunSeconds(0.45f);
    EXPECT_EQ(number->color, kBlack);

    QVStardustManager::Instance->TryConsume(2);
    // At the same speed 0.05 seconds is one step down, and the colour stays as it was.
    RunSeconds(0.05f);
    EXPECT_EQ(number->GetText(), "×0025");
    EXPECT_EQ(number->color, kBlack);
}

}  // namespace
}  // namespace Quorvel
