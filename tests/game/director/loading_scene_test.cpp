/*
 * Plays the loading scene that follows a level, from its card with the like button to the scene it
 * leads to. The tests win quests through the director, enter with the hook that a level leaves,
 * and let simulated time run past the card and the fade. The last quest won decides the card,
 * while the director's state decides whether the trailer, a novel or the desk comes next. The real
 * scene content is used, with empty rooms behind it.
 */
#include "engine/core/files.h"
#include "game/director/loading_scene_manager.h"
#include "game/game_test.h"
#include "game/quest_ui/loading_scene_ui.h"
#include "game/save/data_portal.h"

namespace Quorvel {
namespace {

class LoadingSceneTest : public GameTest {
protected:
    /// Longer than any card and the fade after it.
    static constexpr float kWholeScene = 12;

    LoadingSceneTest() {
        for (const char* scene : {"TitleScene", "NovelScene", "TrailerScene"}) {
            AddContent(fmt::format("scenes/{}.yaml", scene), "- name: Empty");
        }
    }

    void Enter() {
        // Stands in for the level that would have raised this hook. The loading scene lowers it
        // again on the way to the desk.
        SceneHook::SetHookAtPath("Loading/BackToDesk", true);
        Scenes::Get().LoadNow("LoadingScene");
        RunFrames(1);
    }

    static void Win(std::initializer_list<std::string_view> questIds) {
        for (const std::string_view questId : questIds) {
            // No clearing in between, so the last quest named is the current one when the scene is
            // entered.
            director->SetCurrentQuest(questId, false);
            director->FinishCurrentQuest();
        }
    }

    static float Fill() { return At<Image>("Screen/Bar/Fill")->fillAmount; }

    // Refers to the Instance variable itself, not to a copy, so it still reaches the right
    // director after StartEngine has made a new one.
    static inline const Ref<GameDirector>& director = GameDirector::Instance;
};

TEST_F(LoadingSceneTest, LeadsToTheDeskWithTheSettlementAndWithoutAWithdrawnLike) {
    Win({"FirstEcho"});
    Enter();
    RunSeconds(2);
    EXPECT_TRUE(Shows("报了半辈子雨"));
    // The button is found by its label, which is the count. The first tap turns 0 into 1, and the
    // second finds it as 1 and takes the like back.
    ASSERT_TRUE(Tap("0"));
    ASSERT_TRUE(Tap("1"));
    RunSeconds(kWholeScene);

    EXPECT_TRUE(Scenes::Get().IsLoaded("TitleScene"));
    EXPECT_TRUE(SceneHook::GetHookAtPath("Desk/AfterLevel"));
    EXPECT_FALSE(SceneHook::GetHookAtPath("Loading/BackToDesk"));
    EXPECT_EQ(director->CurrentQuestId(), "");
    EXPECT_EQ(director->PopSettlementDialog(), "desk_after.first_echo");
    EXPECT_FALSE(DataPortal::Story::GetMomentLikedInfo("RainHeard"));
}

TEST_F(LoadingSceneTest, SavesTheLikeAndTheWayIntoANovel) {
    Win({"FirstEcho", "CloudSea"});
    Enter();
    RunSeconds(2);
    ASSERT_TRUE(Tap("0"));
    RunSeconds(kWholeScene);
    EXPECT_TRUE(Scenes::Get().IsLoaded("NovelScene"));
    EXPECT_FALSE(SceneHook::GetHookAtPath("Desk/AfterLevel"));

    // The test does not save by itself, so whatever the new engine knows was written by the
    // loading scene.
    StartEngine();
    EXPECT_EQ(director->CurrentScene(), GameDirector::Scene::Novel);
    EXPECT_TRUE(DataPortal::Story::GetMomentLikedInfo("Overdue"));
}

TEST_F(LoadingSceneTest, AClearedChapterGoesBeforeAPendingNovel) {
    // CloudSea leaves a novel to play and Moon clears the chapter, so both ways on are open at
    // once.
    Win({"FirstEcho", "CloudSea", "Moon"});
    Enter();
    EXPECT_EQ(At<Text>("Screen/Card/Foot/Like/Count")->GetText(), "30");
    RunSeconds(kWholeScene);
    EXPECT_TRUE(Scenes::Get().IsLoaded("TrailerScene"));
    EXPECT_EQ(director->CurrentScene(), GameDirector::Scene::Trailer);
}

TEST_F(LoadingSceneTest, TheLikeShowsTheCardsCountAlsoWhenTheButtonStartsFirst) {
    // The same scene with the manager listed last, so that the like button starts before the card is filled.
    std::string scene = ReadFile("content/scenes/LoadingScene.yaml");
    const std::size_t flow = scene.find("- name: Flow");
    // Searching from the newline keeps the match off the Flow entry itself. If Flow were already
    // last there would be no match, and the assertion stops the test before the arithmetic below.
    const std::size_t next = scene.find("\n- name:", flow);
    ASSERT_NE(next, std::string::npos);
    // The extra character is the newline that ends the block. With flow at 100 and next at 180,
    // the 81 characters from 100 to 180 are moved.
    const std::string manager = scene.substr(flow, next + 1 - flow);
    scene.erase(flow, manager.size());
    AddContent("scenes/LoadingScene.yaml", scene + "\n" + manager);

    Win({"FirstEcho", "CloudSea", "Moon"});
    Enter();
    const Ref<Text> count = At<Text>("Screen/Card/Foot/Like/Count");
    EXPECT_EQ(count->GetText(), "30");
    RunSeconds(2);
    ASSERT_TRUE(Tap("30"));
    EXPECT_EQ(count->GetText(), "31");
}

TEST_F(LoadingSceneTest, WithoutACardTheBarOnlyRisesAndFillsOnTime) {
    // The quest is taken up but not won, so there is no card to show, and at the end the quest is
    // still current instead of being cleared.
    director->SetCurrentQuest("FirstEcho", false);
    Enter();
    // A further call while the bar is already under way must not set it back.
    At<LoadingSceneProgress>("Screen/Bar/Fill")->StartLoading(1);

    int frames = 0;
    for (float before = 0; Fill() < 1 && frames < 600; ++frames) {
        ASSERT_GE(Fill(), before);
        before = Fill();
        RunFrames(1);
    }
    // The frames are counted until the bar is full. At 60 frames a second, 6.5 seconds are 390
    // frames, well below the loop's cap of 600.
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, 6.5f, 2 * kFrame);
    EXPECT_FALSE(Tap("0")) << "a like can no longer be kept";

    RunSeconds(1.2f);
    EXPECT_TRUE(Scenes::Get().IsLoaded("TitleScene"));
    EXPECT_EQ(director->CurrentQuestId(), "FirstEcho");
}

}  // namespace
}  // namespace Quorvel
