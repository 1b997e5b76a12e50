#pragma once

#include <functional>

#include "game/director/period_event_caller.h"
#include "game/director/scene_hook.h"
#include "game/prelude.h"

namespace Quorvel {

/// Plays the gameplay scene's way in.
class QVSceneTransition : public Component {
public:
    static void Describe(Schema<QVSceneTransition>& schema);

    void PlayDefaultIn(std::function<void()> callback) const { defaultInEvent->Call(std::move(callback)); }

    Ref<PeriodEventCaller> defaultInEvent;
};

/// Runs the gameplay scene from its start to its win: brings in the current quest's level, holds back what the level
/// changes until it is won, and then settles the quest and goes on to the loading scene.
class QVFlowManager : public Component {
public:
    static inline Ref<QVFlowManager> Instance;

    static void Describe(Schema<QVFlowManager>& schema);

    bool TransitionInComplete() const { return _transitionInComplete; }

    /// Only the first call counts.
    void HandleGameWin();

    /// Lets the loading scene come in. A call before the win is forgotten.
    void AllowSceneLoad() { _allowNextSceneLoad = true; }

    SceneHookName sceneHookName;
    SceneHookPath defaultTransitionHook;
    Ref<QVSceneTransition> transition;
    SceneHookPath backToDesktopHook;
    SceneHookPath afterLevelHook;
    Event<> onGameWin;
    Event<int> onSettleStardust;  ///< The level's stardust, just before it is banked.
    Event<> OnTransitionInComplete;

private:
    void Awake() override { Instance = this; }
    void Start() override;

    void CompleteTransitionIn();
    void SettleStardust();
    Routine LoadLevel();
    Routine SwitchToLoadingScene();

    bool _transitionInComplete = false;
    bool _hasGameWon = false;
    bool _allowNextSceneLoad = false;
};

}  // namespace Quorvel
