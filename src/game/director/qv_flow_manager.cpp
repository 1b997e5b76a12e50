/*
 * Carries a quest's level from the scene's start to its win. Start plays the way in if a hook asks
 * for it, takes snapshots of the story and the data store, and adds the level scene. HandleGameWin
 * then banks the stardust, applies both stores, leaves hooks for the next scene and holds
 * LoadingScene back until AllowSceneLoad is called.
 */
#include "game/director/qv_flow_manager.h"

#include "engine/scene/scenes.h"
#include "game/director/game_director.h"
#include "game/level/qv_stardust_manager.h"
#include "game/save/data_store_manager.h"
#include "game/save/stardust_store.h"
#include "game/save/statistics_store.h"
#include "game/story/story_manager.h"

namespace Quorvel {

void QVSceneTransition::Describe(Schema<QVSceneTransition>& schema) {
    schema.Field("defaultInEvent", &QVSceneTransition::defaultInEvent);
}

void QVFlowManager::Describe(Schema<QVFlowManager>& schema) {
    schema.Required("sceneHookName", &QVFlowManager::sceneHookName)
        .Required("defaultTransitionHook", &QVFlowManager::defaultTransitionHook)
        .Field("transition", &QVFlowManager::transition)
        .Required("backToDesktopHook", &QVFlowManager::backToDesktopHook)
        .Required("afterLevelHook", &QVFlowManager::afterLevelHook)
        .Event("onGameWin", &QVFlowManager::onGameWin)
        .Event("onSettleStardust", &QVFlowManager::onSettleStardust)
        .Operation("HandleGameWin", &QVFlowManager::HandleGameWin)
        .Operation("AllowSceneLoad", &QVFlowManager::AllowSceneLoad);
}

void QVFlowManager::Start() {
    // Read before the reset below, which would clear this hook if it belongs to the same setting.
    if (SceneHook::GetHookAtPath(defaultTransitionHook)) {
        transition->PlayDefaultIn([this] { CompleteTransitionIn(); });
    } else {
        CompleteTransitionIn();
    }
    SceneHook::ResetAllHooks(sceneHookName);

    // Both snapshots come before the level is loaded, so they hold the state from before it could
    // change anything.
    StoryManager::Instance->Snapshot();
    DataStoreManager::Instance->Snapshot();
    StartRoutine(LoadLevel());
}

// The event comes first: a listener that asks TransitionInComplete while it is being raised still
// gets false.
void QVFlowManager::CompleteTransitionIn() {
    OnTransitionInComplete.Raise();
    _transitionInComplete = true;
}

Routine QVFlowManager::LoadLevel() {
    co_await NextFrame();
    const std::string& level = GameDirector::Instance->CurrentQuestData()->questSceneName.name;
    // A level scene that is already open is kept as it is and not added a second time.
    if (!Scenes::Get().IsLoaded(level)) Scenes::Get().Load(this, level, LoadMode::Additive);
}

void QVFlowManager::HandleGameWin() {
    if (std::exchange(_hasGameWon, true)) return;
    // Has to come before onGameWin, because a listener may call AllowSceneLoad at once and that
    // call must count.
    _allowNextSceneLoad = false;

    SettleStardust();
    StoryManager::Instance->Apply();
    DataStoreManager::Instance->Apply();
    onGameWin.Raise();

    SceneHook::SetHookAtPath(backToDesktopHook, true);
    SceneHook::SetHookAtPath(afterLevelHook, true);
    GameDirector::Instance->FinishCurrentQuest();
    GameDirector::Instance->SetCurrentScene(GameDirector::Scene::Loading);
    DataStoreManager::Instance->DelaySaveToDisk();
    StartRoutine(SwitchToLoadingScene());
}

// The amount from ConsumeAll is announced and then banked, while the statistics take TotalPoints,
// read after the consuming.
void QVFlowManager::SettleStardust() {
    const int points = QVStardustManager::Instance->ConsumeAll();
    onSettleStardust.Raise(points);
    StardustStore::Instance->AddMount(points);
    StatisticsStore::Instance->AddTotalStardust(QVStardustManager::Instance->TotalPoints());
}

Routine QVFlowManager::SwitchToLoadingScene() {
    const Ref<SceneLoad> load = Scenes::Get().LoadHeld(this, "LoadingScene");
    co_await Until(_allowNextSceneLoad);
    load->Allow();
}

}  // namespace Quorvel
