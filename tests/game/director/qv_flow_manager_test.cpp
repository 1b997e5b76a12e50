/*
 * Follows a level from its entry to the loading scene, with a small scene that holds the flow
 * manager and what it works with. Entering loads the level of the current quest and may play a
 * transition. What the player does in the level stays out of the save until HandleGameWin settles
 * it, and the next scene then waits for AllowSceneLoad. Restarting the engine shows what has
 * really been saved.
 */
#include "game/director/qv_flow_manager.h"

#include "game/director/game_director.h"
#include "game/game_test.h"
#include "game/level/qv_stardust_manager.h"
#include "game/save/data_store_manager.h"
#include "game/save/stardust_store.h"
#include "game/save/statistics_store.h"
#include "game/story/story_manager.h"

namespace Quorvel {
namespace {

class GameplayFlow : public GameTest, public Tracked {
protected:
    GameplayFlow() {
        AddContent("scenes/LevelFirstEcho.yaml", "- name: Level");
        AddContent("scenes/LoadingScene.yaml", "- name: Card");
        AddContent("scenes/Flight.yaml", R"(
- name: Flow
  QVStardustManager:
  PeriodEventCaller: {stages: [{timeSpan: 1}]}
  QVSceneTransition: {defaultInEvent: .}
  QVFlowManager:
    sceneHookName: Gameplay
    defaultTransitionHook: Gameplay/Transition
    transition: .
    backToDesktopHook: Loading/BackToDesk
    afterLevelHook: Desk/AfterLevel
)");
    }

    void EnterLevel() {
        // The quest has to be set before the scene loads, because it decides which level the flow
        // manager brings in.
        GameDirector::Instance->SetCurrentQuest("FirstEcho", false);
        Scenes::Get().LoadNow("Flight");
        RunFrames(2);
    }

    static void Play() {
        StoryManager::Instance->SetVariable("echo_done", true);
        StatisticsStore::Instance->AddDeathCount();
        QVStardustManager::Instance->Add(30);
        // Collecting 30 and spending 20 leaves 10 to settle, while the statistics still count all
        // 30 as collected.
        QVStardustManager::Instance->TryConsume(20);
    }

    static inline const Ref<QVFlowManager>& flow = QVFlowManager::Instance;
};

TEST_F(GameplayFlow, LoadsTheLevelAtOnceAndPlaysTheTransitionOnlyWhenAskedTo) {
    SceneHook::SetHookAtPath("Gameplay/Transition", true);
    EnterLevel();
    EXPECT_TRUE(Scenes::Get().IsLoaded("LevelFirstEcho"));
    RunSeconds(0.9f);
    EXPECT_FALSE(flow->TransitionInComplete());
    RunSeconds(0.2f);
    EXPECT_TRUE(flow->TransitionInComplete());

    // The hook is not raised again, and the first entry has used it up, so this time the
    // transition counts as complete from the start.
    EnterLevel();
    EXPECT_TRUE(flow->TransitionInComplete());
}

TEST_F(GameplayFlow, SavesNothingOfALevelThatIsNotWon) {
    EnterLevel();
    Play();
    // Even a save in the middle of the level keeps just the quest. The story variable and the
    // death count are left out.
    DataStoreManager::Instance->SaveToDisk();
    StartEngine();
    EXPECT_EQ(GameDirector::Instance->CurrentQuestId(), "FirstEcho");
    EXPECT_FALSE(StoryManager::Instance->GetVariable<bool>("echo_done"));
    EXPECT_EQ(StatisticsStore::Instance->Counters().deathCount, 0);
}

TEST_F(GameplayFlow, AWinIsSettledOnceSavedAndWaitsForItsPresentation) {
    EnterLevel();
    Play();
    std::vector<int> settled;
    // Notes the stored amount at the moment of the event. The 0 beside the 10 points shows that
    // listeners hear of the settlement before the store has grown.
    flow->onSettleStardust.Add(this, [&](int points) { settled = {points, StardustStore::Instance->SavedAmount()}; });
    // Permission given before the win does not count: two seconds after it the loading scene has
    // still not come.
    flow->AllowSceneLoad();
    flow->HandleGameWin();
    // A second win must change nothing. Were it settled again, the saved amount would not be 10
    // after the restart.
    flow->HandleGameWin();
    RunSeconds(2);
    EXPECT_THAT(settled, testing::ElementsAre(10, 0));
    EXPECT_FALSE(Scenes::Get().IsLoaded("LoadingScene"));

    flow->AllowSceneLoad();
    RunFrames(1);
    EXPECT_TRUE(Scenes::Get().IsLoaded("LoadingScene"));
    EXPECT_TRUE(SceneHook::GetHookAtPath("Loading/BackToDesk") && SceneHook::GetHookAtPath("Desk/AfterLevel"));

    StartEngine();
    EXPECT_EQ(GameDirector::Instance->CurrentScene(), GameDirector::Scene::Loading);
    EXPECT_TRUE(GameDirector::Instance->CurrentQuestFinished());
    EXPECT_TRUE(StoryManager::Instance->GetVariable<bool>("echo_done"));
    EXPECT_EQ(StardustStore::Instance->SavedAmount(), 10);
    EXPECT_EQ(StatisticsStore::Instance->Counters().totalStardust, 30);
}

}  // namespace
}  // namespace Quorvel
