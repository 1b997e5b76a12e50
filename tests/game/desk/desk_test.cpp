/*
 * Plays the TitleScene in simulated time and checks how the desk reacts to hooks, presses,
 * scrolling, commands and parcels. The fixture loads the scene, finds the desk and its bubble, and
 * turns things in the world into screen points to press. Waits are part of each check, since
 * bubbles, options and fades take time to arrive or leave. The options test does without the desk
 * and loads the dialog prefab alone.
 */
#include "engine/audio/playlist.h"
#include "engine/render/camera.h"
#include "game/desk/scene_scroller.h"
#include "game/desk/title_dialog_bubble.h"
#include "game/desk/title_dialog_option.h"
#include "game/desk/title_scene_interaction.h"
#include "game/desk/title_tutorial_popup.h"
#include "game/director/game_director.h"
#include "game/game_test.h"
#include "game/save/item_store.h"
#include "game/save/statistics_store.h"

namespace Quorvel {
namespace {

using Entry = GameDirector::EnterTitleMethod;

class DeskTest : public GameTest {
protected:
    // Loading again replaces the running scene, so tests also use this to leave the desk and come
    // back. The default wait suits tests that only need the desk to be ready for input.
    void EnterDesk(float seconds = 2) {
        Scenes::Get().LoadNow("TitleScene");
        RunSeconds(seconds);
    }

    static Ref<TitleSceneInteraction> Desk() { return At<TitleSceneInteraction>("Desk"); }
    static Ref<TitleDialogBubble> Bubble() { return Desk()->dialogBubble; }

    // The point holds only for the camera's present position, so take it again once the camera may
    // have moved.
    static Vec2 PointOn(std::string_view thing) {
        return Camera::Main()->WorldToScreen(ObjectAt("Things").FindChild(thing)->WorldPosition() + Vec3(0, 0.2f, 0));
    }

    // The pointer jumps without a move in between, so the distance shows only at the release.
    void Press(Vec2 from, Vec2 to) {
        Input::Get().PointerDown(0, from);
        RunFrames(1);
        Input::Get().PointerUp(0, to);
        RunFrames(1);
    }

    /// Stops in the frame in which the bubble begins to leave.
    void ReadOn() {
        // Needs a bubble that is already showing, or the loop ends at once. The click comes after
        // the frame, so no further frame runs once a click has made the bubble leave. The
        // assertion turns running out of frames into a failure.
        for (int frame = 0; frame < 2000 && Bubble()->ShowState(); ++frame) {
            RunFrames(1);
            Desk()->HandleClickScreen();
        }
        ASSERT_FALSE(Bubble()->ShowState());
    }
};

TEST_F(DeskTest, RecordsTheStrongestHookAsItsEntryAndClearsThemAll) {
    // The hooks go from weakest to strongest, and each case adds one. With AfterLevel and
    // AfterNovel both set, the entry is AfterNovel, and the hook that lost must be cleared as
    // well.
    const std::pair<std::vector<std::string>, Entry> cases[] = {
        {{}, Entry::NotSet},
        {{"Desk/AfterLevel"}, Entry::AfterLevel},
        {{"Desk/AfterLevel", "Desk/AfterNovel"}, Entry::AfterNovel},
        {{"Desk/AfterLevel", "Desk/AfterNovel", "Desk/ChapterStart"}, Entry::ChapterStart},
    };
    for (const auto& [hooks, entry] : cases) {
        for (const std::string& hook : hooks) SceneHook::SetHookAtPath(hook, true);
        EnterDesk(7);

        EXPECT_EQ(GameDirector::Instance->EnterTitle, entry);
        EXPECT_EQ(Shows("门没锁"), entry == Entry::ChapterStart);
        EXPECT_EQ(Desk()->overlayImage->color.a, 0);
        for (const std::string& hook : hooks) EXPECT_FALSE(SceneHook::GetHookAtPath(hook));
    }
}

TEST_F(DeskTest, ShowsAFirstLineThatFallsDueWhileTheBubbleIsLeaving) {
    EnterDesk();
    Desk()->HandleClickObject("Mug");
    RunSeconds(0.5f);
    ReadOn();

    // This click falls in the very frame in which the old bubble starts to leave, so the new line
    // comes due while that movement still runs. It has to appear all the same.
    Desk()->HandleClickObject("Mug");
    RunSeconds(1.5f);
    EXPECT_TRUE(Shows("一只红瓷杯"));
}

TEST_F(DeskTest, TwoFingersOnTwoThingsStartOneDialogue) {
    EnterDesk();
    // Both points are taken before either press, because a dialogue that starts moves the focus of
    // the camera.
    const Vec2 mug = PointOn("Mug");
    const Vec2 radio = PointOn("Radio");
    Input::Get().PointerDown(0, mug);
    Input::Get().PointerDown(1, radio);
    RunFrames(1);
    Input::Get().PointerUp(0, mug);
    Input::Get().PointerUp(1, radio);
    RunSeconds(1.5f);

    // Both releases arrive in the same frame, and the Mug, released first, wins both the line and
    // the camera.
    EXPECT_TRUE(Shows("一只红瓷杯"));
    EXPECT_EQ(Desk()->focusVCam->lookAt.Get(), &ObjectAt("Things/Mug/Focus"));
}

TEST_F(DeskTest, APressThatTravelsTooFarIsNoTap) {
    EnterDesk();
    // The longer travel goes first: it must leave the bubble hidden, while 29 pixels open it and
    // would spoil a check that came after.
    for (const float travel : {31.0f, 29.0f}) {
        const Vec2 radio = PointOn("Radio");
        Press(radio, radio + Vec2(0, travel));
        RunSeconds(0.5f);
        EXPECT_EQ(Bubble()->ShowState(), travel < 30);
    }
}

TEST_F(DeskTest, OverscrollIsCompressedAtBothEnds) {
    EnterDesk();
    const auto scroller = At<SceneScroller>("Screen/Scroller");
    const auto view = scroller->Get<ScrollView>();
    scroller->maxOverflow = 0.3f;
    scroller->clampK = 1;
    view->SetEnabled(false);  // Or it would spring back.

    // Within 0 to 1 the mix equals the position. Beyond that, the expected values fit 0.3 * (1 -
    // e^-overflow): 1.2 overflows by 0.2, which gives 0.0544, and -1 overflows by 1, which gives
    // 0.1896. The overflow thus never exceeds maxOverflow, and the rig follows the mix beyond its
    // ends of -3.2 and 3.2.
    for (const auto& [position, mix] : {std::pair(0.25f, 0.25f), {1.2f, 1.05438f}, {-1.0f, -0.18964f}}) {
        view->SetNormalizedPosition(position);
        RunFrames(2);
        EXPECT_NEAR(scroller->targetMixer->mixPosition, mix, 0.0001f);
        EXPECT_NEAR(ObjectAt("Cameras/Rig").position.x, Lerp(-3.2f, 3.2f, mix), 0.001f);
    }
}

TEST_F(DeskTest, OptionsFillFromTheBottomAndTakePressesOnceLanded) {
    const auto options = LoadScene("- {name: Screen, Canvas: {}, children: [{name: Dialog, use: prefabs/desk/dialog}]}")
                             .FindChild("Screen/Dialog/Options")
                             ->Get<TitleDialogOption>();
    std::vector<int> chosen;
    options->onChooseOption.Add(options.Get(), [&](int index) { chosen.push_back(index); });
    RunFrames(1);

    const std::vector<std::string> cases[] = {{"甲", "", ""}, {"甲", "乙", ""}, {"丙", "乙", "甲"}};
    for (const auto& texts : cases) {
        options->ShowOptions(texts);
        RunFrames(2);
        // After two frames the options are still moving and refuse the press; half a second later
        // the same press is taken.
        EXPECT_FALSE(Tap("甲"));
        // The first button is in use only when all three texts are given, as shorter lists fill
        // the lower ones.
        EXPECT_EQ(options->buttons[0]->GetObject().IsActive(), !texts[2].empty());
        RunSeconds(0.5f);
        EXPECT_TRUE(Tap("甲"));
        EXPECT_FALSE(Shows("甲"));
    }
    // The index reported is the place in the given texts and not that of the button: 甲 is at 0
    // twice, then at 2.
    EXPECT_THAT(chosen, testing::ElementsAre(0, 0, 2));
}

TEST_F(DeskTest, ABlinkIsNotRestartedAndEndsOpaque) {
    EnterDesk();
    const auto hint = At<TitleTutorialPopup>("Screen/TopBar/Hint");
    hint->ShowTutorial("又一条");
    RunSeconds(0.13f);
    EXPECT_NEAR(hint->text->RendererAlpha(), 0.5f, 0.1f);

    // This comes 0.13 s into the running blink. Were it to start over, the blink would be that
    // much behind at the check below.
    hint->Blink();
    RunSeconds(0.95f);
    EXPECT_FLOAT_EQ(hint->text->RendererAlpha(), 1);
}

TEST_F(DeskTest, ALevelStartsWithoutTheRain) {
    GameDirector::Instance->SetCurrentQuest("FirstEcho", false);
    EnterDesk();
    EXPECT_TRUE(Shows("任务：第一次回声"));
    // With the playlist gone, the start of the level must manage without it.
    Playlist::Named("EnvPlaylistController")->GetObject().Destroy();

    Desk()->HandleCommandEvent("startgame");
    // The director switches its scene at once, while the desk stays loaded for more than 4.5 s.
    EXPECT_EQ(GameDirector::Instance->CurrentScene(), GameDirector::Scene::Player);
    RunSeconds(4.5f);
    EXPECT_TRUE(Scenes::Get().IsLoaded("TitleScene"));

    bool flying = false;
    // Added only after the wait, so it reports a load in the next 15 frames and not an earlier
    // one.
    Scenes::Get().OnSceneLoaded.Add(GameDirector::Instance.Get(),
                                    [&](const std::string& scene) { flying |= scene == "QuorvelScene"; });
    for (int frame = 0; frame < 15 && !flying; ++frame) RunFrames(1);
    EXPECT_TRUE(flying);
}

TEST_F(DeskTest, AParcelThatWasLeftAfterSigningComesAgainAndCountsOnce) {
    ItemStore::Instance->EnqueueExpress("Telescope");
    // The parcel is queued once. Leaving 2 s after signing is too early, so the second visit must
    // offer it again; that visit lasts 7 s, and the count still ends at 1.
    for (const float secondsAfterSigning : {2.0f, 7.0f}) {
        EnterDesk(3);
        ASSERT_TRUE(Tap("签收"));
        RunSeconds(secondsAfterSigning);
        EXPECT_TRUE(ObjectAt("Things/Telescope").IsActive());
    }
    EXPECT_EQ(StatisticsStore::Instance->Counters().expressCount, 1);
}

}  // namespace
}  // namespace Quorvel
