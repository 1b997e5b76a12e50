#pragma once

#include <string>

#include "game/director/authoring_data.h"
#include "game/director/scene_hook.h"
#include "game/prelude.h"

namespace Quorvel {

class NovelBottomInfo;
class NovelStoryPlayer;

/// Sets up the novel that a quest has left pending, and leads back to the desk once it has been read.
class NovelDirector : public Component {
public:
    static void Describe(Schema<NovelDirector>& schema);

    /// Fills the bottom line and raises `onStoryStart`. The story itself waits for `PlayStory`.
    void Play(Asset<NovelCutsceneData> cutsceneData);
    void PlayStory();

    /// Saves nothing: until the desk has saved, a new run reads the novel again.
    void HandleStoryEnd();
    void AllowNextSceneLoad() { _allowNextSceneLoad = true; }

    Ref<NovelStoryPlayer> storyPlayer;
    Ref<NovelBottomInfo> bottomInfo;
    SceneHookPath afterNovelHook;
    std::string dataPathFormat = "Novel/{0}";
    Event<NovelCutsceneData> onStoryStart;
    Event<NovelCutsceneData> onStoryEnd;

private:
    void Start() override;

    Routine SwitchToDesk();

    Asset<NovelCutsceneData> _currentCutscene;
    bool _allowNextSceneLoad = false;
};

}  // namespace Quorvel
