/*
 * Sends the player to the scene where the run left off. Hooks are cleared first, then the route
 * waits a few frames and checks for a save. Without one it loads the opening scene behind an
 * event; with one it reads the director's scene, sets the flag that tells the next scene how it
 * was entered, if there is one, and loads it.
 */
#include "game/director/portal_scene_manager.h"

#include "engine/scene/scenes.h"
#include "game/director/game_director.h"
#include "game/save/data_store_manager.h"

namespace Quorvel {

void PortalSceneManager::Describe(Schema<PortalSceneManager>& schema) {
    schema.Required("gameSceneTransitionHook", &PortalSceneManager::gameSceneTransitionHook)
        .Required("backToDesktopHook", &PortalSceneManager::backToDesktopHook)
        .Required("chapterStartHook", &PortalSceneManager::chapterStartHook)
        .Required("afterLevelHook", &PortalSceneManager::afterLevelHook)
        .Required("afterNovelHook", &PortalSceneManager::afterNovelHook)
        .Event("onFirstEnterGame", &PortalSceneManager::onFirstEnterGame)
        .Operation("AllowNextSceneLoad", &PortalSceneManager::AllowNextSceneLoad);
}

void PortalSceneManager::Start() {
    // A scene that was left for the title in the middle of a switch has set a flag that nobody came to read.
    for (const std::string_view hook :
         {gameSceneTransitionHook, backToDesktopHook, chapterStartHook, afterLevelHook, afterNovelHook}) {
        SceneHook::SetHookAtPath(hook, false);
    }
    StartRoutine(Route());
}

Routine PortalSceneManager::Route() {
    co_await Frames(3);
    if (DataStoreManager::Instance->IsSavingFileExist()) co_return Resume();

    // Held, so loading already proceeds while the first-entry event plays out;
    // `AllowNextSceneLoad` ends the wait.
    const Ref<SceneLoad> load = Scenes::Get().LoadHeld(this, "PreLevelScene");
    onFirstEnterGame.Raise();
    co_await Until(_allowNextSceneLoad);
    load->Allow();
}

void PortalSceneManager::Resume() {
    using enum GameDirector::Scene;
    // Every `Scene` value has its case here, so a new one needs a branch too.
    switch (GameDirector::Instance->CurrentScene()) {
        case PreLevel: return Enter("PreLevelScene");
        // The desk can be entered in several ways, so its hook depends on `EnterTitle`.
        case Title: return Enter("TitleScene", DeskHook());
        case Player: return Enter("QuorvelScene", gameSceneTransitionHook);
        case Loading: return Enter("LoadingScene", backToDesktopHook);
        case Novel: return ResumeNovel();
        case Trailer: return Enter("TrailerScene");
    }
}

void PortalSceneManager::ResumeNovel() {
    // A player who left for the title during the closing card has read it, though the desk has not said so yet.
    if (GameDirector::Instance->NovelToPlay().empty()) return Enter("TitleScene", afterNovelHook);
    Enter("NovelScene");
}

void PortalSceneManager::Enter(std::string_view scene, std::string_view hook) {
    // Set before the load, so that the flag is in place when the scene starts. An empty hook sets
    // none, as for the trailer.
    if (!hook.empty()) SceneHook::SetHookAtPath(hook, true);
    Scenes::Get().Load(this, scene);
}

std::string_view PortalSceneManager::DeskHook() const {
    using enum GameDirector::EnterTitleMethod;
    switch (GameDirector::Instance->EnterTitle) {
        case ChapterStart: return chapterStartHook;
        case AfterLevel: return afterLevelHook;
        case AfterNovel: return afterNovelHook;
        case NotSet: break;
    }
    // `NotSet` ends here, and `Enter` then loads the desk without a flag.
    return {};
}

}  // namespace Quorvel
