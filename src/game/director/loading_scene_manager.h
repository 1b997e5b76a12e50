#pragma once

#include <string>

#include "game/director/game_director.h"
#include "game/director/scene_hook.h"
#include "game/prelude.h"

namespace Quorvel {

class LoadingSceneUI;

/// Runs the scene that follows a won level: shows the quest's card, and leads on to the trailer, a novel or the desk.
class LoadingSceneManager : public Component {
public:
    static void Describe(Schema<LoadingSceneManager>& schema);

    /// From 0, until a load has begun, to 1 when the next scene is ready.
    float LoadProgress() const { return _loadProgress; }

    /// The bar is full: the scene begins to leave, and a like is kept.
    void HandleLoadComplete();

    /// The scene has faded out, and the next may come.
    void HandleExitComplete() { _allowLoadNextScene = true; }

    SceneHookName sceneHookName;
    SceneHookPath desktopHook;     ///< Asks for the way back to the desk.
    SceneHookPath afterLevelHook;  ///< Tells the desk where the player comes from.
    Ref<LoadingSceneUI> ui;
    Event<> onEnterScene;
    Event<> onExitScene;

private:
    void Start() override;

    void ChooseRoute();
    void ShowCard();
    Routine LoadNextScene(GameDirector::Scene scene, std::string sceneName);

    float _loadProgress = 0;
    bool _allowLoadNextScene = false;
    std::string _currentMomentId;  ///< Empty when no card is shown.
    GameDirector::Scene _nextScene = GameDirector::Scene::PreLevel;
};

}  // namespace Quorvel
