#pragma once

#include <string_view>

#include "game/director/scene_hook.h"
#include "game/prelude.h"

namespace Quorvel {

/// Sends the player on from the title menu: a new one to the prologue, any other to where they left off.
class PortalSceneManager : public Component {
public:
    static void Describe(Schema<PortalSceneManager>& schema);

    /// Ends what `onFirstEnterGame` has begun.
    void AllowNextSceneLoad() { _allowNextSceneLoad = true; }

    SceneHookPath gameSceneTransitionHook;
    SceneHookPath backToDesktopHook;
    SceneHookPath chapterStartHook;
    SceneHookPath afterLevelHook;
    SceneHookPath afterNovelHook;
    Event<> onFirstEnterGame;

private:
    void Start() override;

    Routine Route();
    void Resume();
    void ResumeNovel();
    void Enter(std::string_view scene, std::string_view hook = {});
    std::string_view DeskHook() const;

    bool _allowNextSceneLoad = false;
};

}  // namespace Quorvel
