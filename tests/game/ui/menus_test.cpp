/*
 * Opens, closes and leaves the pause menu and the settings screen by tapping their words and
 * letting time run, and checks what the scene below, the save and the sound do meanwhile. The
 * listeners and callbacks write into one list, so a comparison of that list checks both the order
 * and the number of the events. Several tests stop the game's clock first, since the menus have to
 * move while the game is paused. The last two tests cover the faders on their own.
 */
#include "game/game_test.h"
#include "game/save/data_store_manager.h"
#include "game/save/game_feature_store.h"
#include "game/save/game_settings.h"
#include "game/ui/canvas_fader.h"
#include "game/ui/game_alert.h"
#include "game/ui/game_settings_ui.h"
#include "game/ui/pause_menu.h"
#include "game/ui/scene_jump_overlay.h"
#include "game/ui/screen_fader.h"

namespace Quorvel {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

// Being Tracked lets the fixture stand as the owner of its listeners and of a scene load.
class Menus : public GameTest, public Tracked {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AddContent("scenes/Elsewhere.yaml", "- name: Room");
        AddContent("scenes/Beyond.yaml", "- name: Room");
        PauseMenu::OnPause.Add(this, [this] { heard.push_back("pause"); });
        PauseMenu::OnUnpause.Add(this, [this] { heard.push_back("unpause"); });
        menu = PauseMenu::Instance;
        screen = GameSettingsUI::Instance;
    }

    static bool IsIn(std::string_view scene) { return Scenes::Get().IsLoaded(scene); }

    Ref<PauseMenu> menu;
    Ref<GameSettingsUI> screen;
    std::vector<std::string> heard;
};

TEST_F(Menus, ShowingWhileHidingLeavesThemShownAndPausesOnce) {
    Clock::Get().timeScale = 0;
    menu->Show();
    menu->Show();
    screen->Show();
    RunSeconds(1);
    menu->Hide();
    screen->Hide();
    // The hiding is still under way here: as timed further down, it takes between 0.6 and 0.8
    // seconds until the unpausing is told. Showing the menu again turns it back, so neither an
    // unpause nor a second pause is heard.
    RunSeconds(0.5f);
    menu->Show();
    screen->Show();
    RunSeconds(2);
    EXPECT_THAT(heard, ElementsAre("pause"));
    EXPECT_TRUE(Tap("高帧率"));

    screen->Hide();
    RunSeconds(1);
    ASSERT_TRUE(Tap("继续游戏"));
    // The unpausing is told at the end of the hiding and not at the press, so at 0.6 seconds the
    // list must be unchanged.
    RunSeconds(0.6f);
    EXPECT_THAT(heard, ElementsAre("pause"));
    RunSeconds(0.2f);
    EXPECT_THAT(heard, ElementsAre("pause", "unpause"));
    EXPECT_FALSE(Tap("继续游戏"));
}

TEST_F(Menus, TheSceneBelowStaysUntilTheyClose) {
    menu->Show();
    screen->Show();
    Scenes::Get().Load(this, "Elsewhere");
    menu->Hide();
    RunSeconds(2);
    // The pause menu has long gone, but the settings screen is still open and holds the load back.
    EXPECT_FALSE(IsIn("Elsewhere"));

    screen->Hide();
    // One frame is enough: the load does not wait for the screen to finish fading.
    RunFrames(1);
    EXPECT_TRUE(IsIn("Elsewhere"));
}

TEST_F(Menus, AJumpFromThePauseMenuWinsOverOtherLoadsAndUnpausesOnce) {
    Clock::Get().timeScale = 0;
    const Object& level = LoadScene("- name: Level");
    menu->Show();
    // This load waits behind the open menu. When the jump closes the menu, it must not slip
    // through ahead of the jump or after it.
    Scenes::Get().Load(&level, "Beyond");
    menu->JumpToScene("Elsewhere", [this] { heard.push_back("arrived"); });
    RunSeconds(1);
    // A second jump asked of the menu while the first is running has no effect, unlike one asked
    // of the overlay itself, which is carried out afterwards.
    menu->JumpToScene("Beyond", nullptr);
    EXPECT_FALSE(Tap("继续游戏"));
    RunSeconds(0.7f);
    EXPECT_FALSE(IsIn("Elsewhere"));

    RunSeconds(3);
    EXPECT_TRUE(IsIn("Elsewhere"));
    EXPECT_THAT(heard, ElementsAre("pause", "unpause", "arrived"));
    EXPECT_EQ(Mixer::Get().CurrentSnapshot(), "Default");
}

TEST_F(Menus, AJumpDuringAJumpFollowsIt) {
    Clock::Get().timeScale = 0;
    // The callback notes whether the scene is already loaded when it is called, so "first" also
    // proves that it did not come too early.
    SceneJumpOverlay::Instance->JumpTo("Elsewhere", [this] { heard.push_back(IsIn("Elsewhere") ? "first" : "early"); });
    RunSeconds(1);
    SceneJumpOverlay::Instance->JumpTo("Beyond", nullptr);
    RunSeconds(1.5f);
    EXPECT_THAT(heard, ElementsAre("first"));
    // The second jump is already running, so the sound stays muted between the two instead of
    // coming back for a moment.
    EXPECT_EQ(Mixer::Get().CurrentSnapshot(), "Mute");

    RunSeconds(1);
    EXPECT_TRUE(IsIn("Beyond"));
    EXPECT_EQ(Mixer::Get().CurrentSnapshot(), "Default");
}

TEST_F(Menus, TheOpenPauseMenuKeepsTheTimeOfTheLastSaveCurrent) {
    DataStoreManager::Instance->SaveToDisk();
    menu->Show();
    RunSeconds(1);
    EXPECT_TRUE(Shows("不到 1 分钟前"));
    // The age of the save is read from this clock, which the test moves by hand. The 60 seconds of
    // frames give the open menu time to renew its words and do not count as age, or the text would
    // say 6 minutes.
    wallClock += std::chrono::minutes(5);
    RunSeconds(60);
    EXPECT_TRUE(Shows("5 分钟前"));

    ASSERT_TRUE(Tap("隐私政策"));
    EXPECT_THAT(openedUrls, ElementsAre(EndsWith("/help/privacy.html")));
    // The browser took the page, so the dialog used in the next test must stay closed.
    EXPECT_FALSE(GameAlert::Instance->IsShown());
}

TEST_F(Menus, APageThatNoBrowserTakesIsShownInTheGameWithItsPlace) {
    browserTakesLinks = false;
    menu->Show();
    RunSeconds(1);
    ASSERT_TRUE(Tap("隐私政策"));
    RunSeconds(1);
    EXPECT_TRUE(GameAlert::Instance->IsShown());
    EXPECT_EQ(GameAlert::Instance->titleText->GetText(), "隐私政策");
    // The dialog gets the page as text of its own kind, with bold tags and dots before list
    // entries. The page's place is part of the text, so the player can still look it up elsewhere.
    const std::string words = GameAlert::Instance->contentText->GetText();
    EXPECT_THAT(words, testing::HasSubstr("<b>如何清除</b>"));
    EXPECT_THAT(words, testing::HasSubstr("· 存档"));
    EXPECT_THAT(words, testing::Not(testing::HasSubstr("登录出错指南"))) << "a link the dialog cannot follow";
    EXPECT_THAT(words, testing::HasSubstr("help/privacy.html"));
}

TEST_F(Menus, ARenderScaleBetweenTwoStepsShowsTheEvenOneAndIsKept) {
    // The numbers fit steps of 0.125 that start at 0.5: 0.5625 is 0.5 steps up and rounds to 0,
    // while 0.6875 is 1.5 steps up and rounds to 2. Halves go to the even step.
    for (const auto& [scale, step] : {std::pair{0.5625f, 0.0f}, {0.6875f, 2.0f}}) {
        GameSettings::Instance->SetRenderScale(scale, false, false);
        screen->Show();
        EXPECT_EQ(screen->renderScale->Value(), step);
        // Showing the rounded step must not write it back into the settings.
        EXPECT_EQ(GameSettings::Instance->renderScale, scale);
        screen->HideImmediately();
    }
}

TEST_F(Menus, AResetQuestionThatWasReplacedNeedsBothConfirmationsAgain) {
    DataStoreManager::Instance->SaveToDisk();
    for (int attempt = 0; attempt < 2; ++attempt) {
        screen->TryResetGameState();
        RunSeconds(1);
        ASSERT_TRUE(Tap("确定"));
        // Takes the place of the second question. Two confirmations are given in all, but not
        // within one attempt, so a count kept from the first attempt would delete the save during
        // the second.
        GameAlert::Alert("别的事", "");
    }
    EXPECT_TRUE(DataStoreManager::Instance->IsSavingFileExist());
}

TEST_F(Menus, WhatTheSceneBelowDoesDuringAResetDoesNotReachTheNewGame) {
    screen->TryResetGameState();
    for (int press = 0; press < 2; ++press) {
        RunSeconds(1);
        ASSERT_TRUE(Tap("确定"));
    }
    // The reset is confirmed but has not yet reached the title menu, so the scene below can still
    // change the stores.
    RunSeconds(1);
    GameFeatureStore::Instance->AddFeature("Telescope");
    // This save is put off, so it could fall due after the reset and bring back the file that was
    // just removed.
    DataStoreManager::Instance->DelaySaveToDisk();

    RunSeconds(3);
    ASSERT_TRUE(IsIn("TitleMenu"));
    EXPECT_FALSE(GameFeatureStore::Instance->GetFeature("Telescope"));
    EXPECT_FALSE(DataStoreManager::Instance->IsSavingFileExist());
}

TEST_F(Menus, AScreenFaderBlocksUnlessItHasCleared) {
    LoadScene("- {name: Cover, Canvas: {}, ScreenFader: {fadeOnEnable: true}}");
    const Ref<Image> image = At<Image>("Cover");
    At<ScreenFader>("Cover")->onFadeOutComplete.Add(this, [this] { heard.push_back("covered"); });
    RunSeconds(0.6f);
    EXPECT_TRUE(image->pointerTarget);
    RunSeconds(0.2f);
    EXPECT_FALSE(image->pointerTarget);
    EXPECT_EQ(image->color.a, 0);

    // For this fader, fading out means covering the screen: alpha rises to 1 and presses are
    // blocked. The clearing at the start did not raise the event, hence the single "covered"
    // below.
    At<ScreenFader>("Cover")->FadeOut(0.2f);
    RunSeconds(0.3f);
    EXPECT_TRUE(image->pointerTarget);
    EXPECT_EQ(image->color.a, 1);
    EXPECT_THAT(heard, ElementsAre("covered"));
}

TEST_F(Menus, ACanvasFaderThatTurnsBackKeepsTakingPresses) {
    LoadScene("- {name: Panel, Canvas: {}, CanvasFader: {setBlockRaycasts: true}}");
    const Ref<CanvasFader> fader = At<CanvasFader>("Panel");
    const Ref<CanvasGroup> group = At<CanvasGroup>("Panel");
    fader->FadeOut();
    RunSeconds(0.1f);
    fader->FadeIn();
    // Long enough for the abandoned fade-out to have ended. Its ending must not switch the presses
    // off under the fade-in that replaced it.
    RunSeconds(1);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->blocksInput);

    fader->FadeOut();
    RunSeconds(1);
    EXPECT_FALSE(group->blocksInput);
}

}  // namespace
}  // namespace Quorvel
