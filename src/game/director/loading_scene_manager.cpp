/*
 * Chooses where the player goes after a level, shows the finished quest's card and loads the next
 * scene in the background. That load is held back until `HandleExitComplete` says that this scene
 * has gone. In between, `HandleLoadComplete` raises the exit event and, when a card was shown,
 * keeps a like.
 */
#include "game/director/loading_scene_manager.h"

#include "engine/scene/scenes.h"
#include "game/quest_ui/loading_scene_ui.h"
#include "game/save/data_portal.h"
#include "game/save/data_store_manager.h"

namespace Quorvel {

void LoadingSceneManager::Describe(Schema<LoadingSceneManager>& schema) {
    schema.Required("sceneHookName", &LoadingSceneManager::sceneHookName)
        .Required("desktopHook", &LoadingSceneManager::desktopHook)
        .Required("afterLevelHook", &LoadingSceneManager::afterLevelHook)
        .Field("ui", &LoadingSceneManager::ui)
        .Event("onEnterScene", &LoadingSceneManager::onEnterScene)
        .Event("onExitScene", &LoadingSceneManager::onExitScene)
        .Operation("HandleExitComplete", &LoadingSceneManager::HandleExitComplete);
}

void LoadingSceneManager::Start() {
    onEnterScene.Raise();
    // Reads `desktopHook`, so it comes before the hooks are reset.
    ChooseRoute();
    SceneHook::ResetAllHooks(sceneHookName);
    ShowCard();
}

void LoadingSceneManager::ChooseRoute() {
    using enum GameDirector::Scene;
    const GameDirector& director = *GameDirector::Instance;
    // The first match wins: a cleared chapter leads to the trailer even while a novel is pending.
    if (director.ChapterCleared()) {
        StartRoutine(LoadNextScene(Trailer, "TrailerScene"));
    } else if (!director.NovelToPlay().empty()) {
        StartRoutine(LoadNextScene(Novel, "NovelScene"));
    } else if (SceneHook::GetHookAtPath(desktopHook)) {
        SceneHook::SetHookAtPath(afterLevelHook, true);
        StartRoutine(LoadNextScene(Title, "TitleScene"));
    }
}

void LoadingSceneManager::ShowCard() {
    GameDirector& director = *GameDirector::Instance;
    if (!director.CurrentQuestFinished()) {
        ui->StartLoadOnly();
        return;
    }
    const Asset<LoadingMomentData> moment = director.CurrentQuestData()->loadingMoment;
    ui->UpdateDataAndLoad(*moment);
    _currentMomentId = moment.Name();
    // Last, because the card's data is read from the current quest. Passing true leaves the
    // quest's settlement dialogue for the desk.
    director.ClearCurrentQuest(true);
}

Routine LoadingSceneManager::LoadNextScene(GameDirector::Scene scene, std::string sceneName) {
    _nextScene = scene;
    co_await EndOfFrame();
    co_await EndOfFrame();

    const Ref<SceneLoad> load = Scenes::Get().LoadHeld(this, sceneName);
    while (!_allowLoadNextScene || !load->IsReady()) {
        // Scaled so that 1 means ready. The update goes on while only the permission to leave is
        // missing, since the bar has to fill before this scene begins to fade.
        _loadProgress = load->Progress() / SceneLoad::kReady;
        co_await NextFrame();
    }
    load->Allow();
}

void LoadingSceneManager::HandleLoadComplete() {
    onExitScene.Raise();
    if (_currentMomentId.empty()) return;
    if (ui->GetLikeButtonState()) DataPortal::Story::AddLikedMoment(_currentMomentId);

    // The desk saves by itself when it starts.
    if (_nextScene == GameDirector::Scene::Title) return;
    GameDirector::Instance->SetCurrentScene(_nextScene);
    DataStoreManager::Instance->DelaySaveToDisk();
}

}  // namespace Quorvel
