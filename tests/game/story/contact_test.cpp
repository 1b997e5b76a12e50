/*
 * Plays radio contacts with satellites in a running level, from the call through the dialogue to
 * hanging up, and checks who controls story, craft, camera and sound on the way. The dialogue's
 * end alone does not win: the quest counts as finished once the player has hung up. Most tests
 * probe the gaps between these stages with competing dialogue, extra taps or leaving the level,
 * then check that control returns to the right place.
 */
#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/render/camera.h"
#include "game/level/qv_player_life.h"
#include "game/level/qv_stardust_manager.h"
#include "game/level/satellite_npc.h"
#include "game/level/star_bridge.h"
#include "game/story/qv_contact_manager.h"
#include "game/story/qv_dialog_manager.h"
#include "game/story/radio_test.h"
#include "game/ui/pause_menu.h"

namespace Quorvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Contact : public RadioTest {
protected:
    static std::string_view Heard() { return Mixer::Get().CurrentSnapshot(); }
    static bool HasWon() { return GameDirector::Instance->IsQuestFinished("FirstEcho"); }
    static Ref<SatelliteNPC> Target() { return At<QVContactManager>("Radio")->Target(); }

    /// Drops the cloud on the craft, and takes it away again.
    bool SurvivesACloud() {
        Object& cloud = ObjectAt("Cloud");
        // The cloud's own position is kept so that it can go back and not hit the craft later in
        // the test.
        const Vec3 home = std::exchange(cloud.position, craft->GetObject().position);
        // The overlap needs a few frames to be noticed before the cloud leaves again.
        RunFrames(3);
        cloud.position = home;
        return craft->Get<QVPlayerLife>()->Alive();
    }
};

TEST_F(Contact, PlaysTheChosenBranchAndWinsOnlyOnceItHasBeenLeft) {
    QVStardustManager::Instance->Add(42);
    Call(kChooser);
    EXPECT_EQ(Heard(), "Dialog");
    ASSERT_TRUE(WaitFor("[A]Left\n[B]Right"));
    EXPECT_TRUE(Shows("系统[ 通信开始 ]") && Shows("卫星Hello") && Shows("等待您的回应"));
    // The level's camera is off during the dialogue and has to be back after hanging up.
    EXPECT_FALSE(Camera::Main());

    Tap("C");
    RunSeconds(2);
    EXPECT_TRUE(Shows("[A]Left")) << "there is no third choice";
    ASSERT_TRUE(Tap("B"));
    // Once a choice is made the other button is dead, so two branches cannot both be played.
    EXPECT_FALSE(Tap("A"));
    ASSERT_TRUE(WaitFor("系统[ 通信已结束 ]"));
    EXPECT_TRUE(Shows("系统[ Went right ]"));
    EXPECT_FALSE(Shows("Went left") || Shows("Cut") || Shows("Never"));
    // All lines have been played, yet the win still waits for the player to hang up.
    EXPECT_FALSE(HasWon());

    HangUp();
    EXPECT_TRUE(HasWon());
    EXPECT_TRUE(Camera::Main());
    EXPECT_EQ(Heard(), "Default");
    // This is the 42 stardust added at the start, padded to four digits.
    EXPECT_TRUE(WaitFor("+0042"));
    EXPECT_TRUE(Shows("任务完成") && Shows("第一次回声"));
    EXPECT_TRUE(RunUntil([] { return Scenes::Get().IsLoaded("LoadingScene"); }));
}

TEST_F(Contact, HasTheStoryAndTheCraftToItself) {
    craft->Teleport(kWinner);
    RunSeconds(1.8f);
    // The contact has begun but its dialogue has not. Already now other lines are turned away, the
    // input is off and a cloud does no harm.
    brain->TriggerDialog("talk.two", 3, nullptr);
    brain->Bark("Die", 3);
    RunSeconds(0.8f);
    EXPECT_FALSE(Shows("Ouch"));
    EXPECT_FALSE(HasInput());
    EXPECT_TRUE(SurvivesACloud());

    ASSERT_TRUE(WaitFor("通信开始"));
    brain->TriggerDialog("talk.other", 9, nullptr);
    brain->Bark("Die", 9);
    // An interaction raised by another satellite must not replace the one being talked to.
    At<SatelliteNPC>("Chooser")->onInteract.Raise(At<SatelliteNPC>("Chooser"));
    EXPECT_EQ(Target(), At<SatelliteNPC>("Winner"));
    EXPECT_FALSE(Shows("Other") || Shows("Ouch"));
    EXPECT_TRUE(WaitFor("卫星Well done"));
    HangUp();
    EXPECT_TRUE(HasWon());
}

TEST_F(Contact, CarriesOutItsCommandsAfterwardsAndGoesOnPastBadOnes) {
    Call(kCommander);
    ASSERT_TRUE(WaitFor("卫星Still here"));
    // Both errors quote the same line of the story, and the dialogue still goes on to the line
    // after it.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("slot \"x\", in the line: [activate=bridge,x]"),
                                          HasSubstr("slot \"2\", in the line: [activate=bridge,x]")));
    ASSERT_TRUE(WaitFor("点任一按钮返回"));
    const auto range = At<SatelliteNPC>("Commander")->circleCollider;
    // The commands wait for the end of the call: the satellite's range is still on here and goes
    // off with hanging up.
    EXPECT_TRUE(range->IsEnabled());

    HangUp();
    EXPECT_FALSE(range->IsEnabled());
    // The craft stays without input and protected while the commands play out. Both end together,
    // as the later checks show.
    EXPECT_FALSE(HasInput());
    EXPECT_TRUE(SurvivesACloud());
    EXPECT_TRUE(WaitFor("星桥已开启"));
    EXPECT_TRUE(At<StarBridge>("Far")->Activated());
    EXPECT_FALSE(At<StarBridge>("Near")->Activated());
    EXPECT_TRUE(WaitFor("信号消失了"));

    EXPECT_TRUE(RunUntil(HasInput));
    EXPECT_FALSE(HasWon());
    // The protection given for the contact must not last beyond it.
    EXPECT_FALSE(SurvivesACloud());
    brain->TriggerDialog("talk.other", 3, nullptr);
    EXPECT_TRUE(Shows("Other"));
}

TEST_F(Contact, APlayerMayKeepTappingAsTheWinningDialogueCloses) {
    Call(kWinner);
    ASSERT_TRUE(WaitFor("点任一按钮返回"));
    // The point is worked out once, while the button exists, and is then pressed blindly as the
    // window closes.
    const Vec2 thumb = *PressPoint(ObjectAt("RadioWindow/Safe/Console/Replies/Core/Buttons/B"));
    // Thirty rounds of four frames carry the presses from the open window past its closing.
    for (int i = 0; i < 30; ++i) {
        Input::Get().PointerDown(0, thumb);
        RunFrames(2);
        Input::Get().PointerUp(0, thumb);
        RunFrames(2);
    }
    EXPECT_TRUE(HasWon());
    EXPECT_FALSE(HasInput());
}

TEST_F(Contact, PassesOverASatelliteWithoutAStoryAndAPressThatComesTooLate) {
    Call(kMute);
    EXPECT_FALSE(Target());
    EXPECT_EQ(Heard(), "Default");

    // No dialogue is open, so this choice has nothing to answer and must not take the input away.
    QVDialogManager::Instance->HandleChoseChoice(1);
    RunSeconds(1);
    EXPECT_TRUE(HasInput());
}

TEST_F(Contact, ALevelCanBeLeftAtAnyMomentAndStillBeWon) {
    const std::pair<std::string_view, std::function<void()>> moments[] = {
        {"transition",
         [] {
             SceneHook::SetHookAtPath("Gameplay/Transition", true);
             Scenes::Get().LoadNow("QuorvelScene");
         }},
        {"death", [] { craft->Get<QVPlayerLife>()->Kill(); }},
        {"bridge", [] { At<StarBridge>("Near")->HandlePlayerEnter(false); }},
        {"bark", [] { brain->Bark("Die", 3); }},
        {"dialogue",
         [this] {
             Call(kWinner);
             WaitFor("卫星W");
         }},
    };
    // Each round interrupts something else, pauses, leaves through the menu and enters the level
    // again, so a leftover of one round would show up in the next.
    for (const auto& [name, begin] : moments) {
        SCOPED_TRACE(name);
        begin();
        RunFrames(2);
        PauseMenu::Instance->Show();
        RunSeconds(1);
        ASSERT_TRUE(Audio::Get().paused);

        PauseMenu::Instance->JumpToScene("LoadingScene", nullptr);
        RunSeconds(4);
        // The craft went with its level, so whatever was under way can no longer rely on it.
        ASSERT_FALSE(craft);
        // The pause stopped the time and the sound, and leaving through the menu has to undo both.
        EXPECT_EQ(Clock::Get().timeScale, 1);
        EXPECT_FALSE(Audio::Get().paused);
        EXPECT_EQ(Heard(), "Default");
        // Sounds that belong to an interrupted flight or dialogue must not play on in the next
        // scene.
        EXPECT_EQ(Audio::Get().CountPlaying("BridgeFlight") + Audio::Get().CountPlaying("RadioTyping"), 0);

        EnterLevel();
        EXPECT_TRUE(HasInput());
    }
    // The last round left in the middle of the winning dialogue, which must not count. A complete
    // call afterwards still does.
    EXPECT_FALSE(HasWon());
    Call(kWinner);
    HangUp();
    EXPECT_TRUE(HasWon());
}

}  // namespace
}  // namespace Quorvel
