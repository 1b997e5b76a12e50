/*
 * Raises alerts, toasts and the loading cover while the game's clock stands still, and checks what
 * can be pressed at which moment. An alert's callback decides by its return value whether the
 * alert closes, and the callbacks made by Noting write down that they were called. All three
 * overlays are shared instances, so a new call replaces or adds to what is already shown, and most
 * tests are about that meeting.
 */
#include "game/game_test.h"
#include "game/ui/alert_button.h"
#include "game/ui/game_alert.h"
#include "game/ui/game_loading_overlay.h"
#include "game/ui/game_popup.h"

namespace Quorvel {
namespace {

using testing::ElementsAre;

/// All of this has to work while the game is paused.
class Overlays : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Clock::Get().timeScale = 0;
    }

    GameAlert::Callback Noting(std::string name, bool closes) {
        return [this, name, closes] {
            heard.push_back(name);
            return closes;
        };
    }

    void AddButton(std::string_view fields) {
        // Doubled braces come out of the format as single ones. The plain pair after AlertButton
        // takes the fields.
        LoadScene(fmt::format(R"(
- name: Menu
  Canvas:
  children:
    - name: Ask
      use: prefabs/ui/button
      Rect: {{size: [300, 88]}}
      AlertButton: {}
      GamePopupBus:
      children: [{{name: Label, Text: {{text: 提问}}}}]
)",
                              fields));
        RunFrames(1);
    }

    std::vector<std::string> heard;
};

TEST_F(Overlays, TheAlertTakesPressesOnceItHasFadedInAndClosesWhenItsCallbackAgrees) {
    GameAlert::Confirm("标题", "内容", "", "", Noting("yes", false), Noting("no", true));
    RunSeconds(0.5f);
    EXPECT_FALSE(Tap("确定"));
    RunSeconds(0.2f);
    // The first callback returns false, so the alert stays and takes a second press. The other one
    // returns true and closes it.
    EXPECT_TRUE(Tap("确定") && Tap("确定") && Tap("取消"));
    EXPECT_THAT(heard, ElementsAre("yes", "yes", "no"));
    EXPECT_FALSE(Shows("标题"));
}

TEST_F(Overlays, APressAnswersOnlyTheQuestionThatIsShown) {
    GameAlert::Confirm("旧", "", "", "", Noting("old", true));
    RunSeconds(0.5f);
    // The callback raises a further alert and then agrees to close. That answer belongs to the
    // question just pressed and must leave the new one standing.
    GameAlert::Alert("新", "", "好", [this] {
        GameAlert::Alert("再问", "", "", Noting("follow-up", true));
        return true;
    });
    // This is 0.9 seconds after the first alert but 0.4 after the second: the wait before presses
    // count starts over with each question.
    RunSeconds(0.4f);
    EXPECT_FALSE(Tap("好"));
    RunSeconds(0.3f);
    EXPECT_FALSE(Shows("取消"));
    EXPECT_TRUE(Tap("好"));

    RunSeconds(0.7f);
    EXPECT_TRUE(Shows("再问") && Tap("确定"));
    EXPECT_THAT(heard, ElementsAre("follow-up"));
}

TEST_F(Overlays, AFailingCallbackLeavesTheAlertAnswerable) {
    GameAlert::Confirm("标题", "", "", "", []() -> bool { throw Error("broken"); });
    RunSeconds(0.7f);
    // A callback that throws has not agreed to close, so the alert stays up and can still be
    // cancelled. The error goes to the log.
    EXPECT_TRUE(Tap("确定") && Tap("取消"));
    EXPECT_FALSE(GameAlert::Instance->IsShown());
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(Overlays, AnAlertButtonRaisesItsEventAndMayBeGoneByThen) {
    for (const bool gone : {true, false}) {
        AddButton("{type: Confirm, InvokeEvents: true, onCancel: [{.: GamePopupBus.ShowGetItem, with: Photo}]}");
        EXPECT_TRUE(Tap("提问"));
        RunSeconds(0.7f);
        // The alert outlives the button that asked for it. The press is still taken, but the event
        // of the destroyed button shows no popup.
        if (gone) ObjectAt("Menu").Destroy();
        EXPECT_TRUE(Tap("取消"));
        RunSeconds(0.2f);
        EXPECT_EQ(Shows("建站合影"), !gone);
    }
}

TEST_F(Overlays, AToastReplacesTheLastAndStaysItsOwnTime) {
    GamePopup::Show("一");
    RunSeconds(1.8f);
    GamePopup::Show("二");
    // Now 3.5 seconds after the first toast and 1.7 after the second. A toast is gone after 2.1
    // seconds at the latest, so a time still counting from the first would have removed this one.
    RunSeconds(1.7f);
    EXPECT_TRUE(Shows("二"));
    EXPECT_EQ(GamePopup::Instance->Get<CanvasGroup>()->alpha, 1);
    RunSeconds(0.4f);
    EXPECT_FALSE(Shows("二"));
}

TEST_F(Overlays, TheLoadingCoverBlocksUntilItsLastUserIsDone) {
    AddButton("{}");
    const auto cover = GameLoadingOverlay::Instance;
    // A reduction at zero must not be remembered. The count goes 0, 1, 2, 1 and the cover blocks;
    // starting from -1 it would be back at 0 and let the tap through.
    cover->ReduceLoadingCount();
    cover->AddLoadingCount();
    cover->AddLoadingCount();
    cover->ReduceLoadingCount();
    EXPECT_FALSE(Tap("提问"));
    cover->ReduceLoadingCount();
    // The button answers at once, without waiting for the cover to fade out.
    EXPECT_TRUE(Tap("提问"));

    // Raised again before the fade-out has ended, it must not be switched off by that fade.
    Clock::Get().timeScale = 1;
    cover->AddLoadingCount();
    RunSeconds(1);
    EXPECT_TRUE(Shows("请稍候"));
}

}  // namespace
}  // namespace Quorvel
