#pragma once

#include "engine/ui/image.h"
#include "game/dialogue_ui/perform_text_display.h"
#include "game/director/scene_hook.h"
#include "game/prelude.h"
#include "game/story/compiled_story.h"
#include "game/story/story_manager.h"

namespace Quorvel {

/// The prologue: types the chapter's opening over rain, a line for each press, and then goes on to the desk.
class PreLevelManager : public Behaviour {
public:
    static void Describe(Schema<PreLevelManager>& schema);

    /// Completes the line, or shows the next. Before the text and after its end it does nothing.
    void HandleClickScreen();

    /// Lets the desk in, after `onStartFadeOut`.
    void HandleFadeOutComplete() { _allowLoadNextLevel = true; }

    Ref<Image> overlayRect;
    float enterDelayTime = 0.7f;
    float overlayFadeTime = 1.5f;  ///< Of the entry. The exit is slower.
    float textInDelayTime = 1;
    StoryPath storyName;
    Event<> onStartTextIn;
    Ref<PerformTextDisplay> displayText;
    Event<> onStartFadeOut;
    SceneHookPath chapterStartHook;

private:
    void Start() override;

    Routine Enter();
    Routine Leave();

    Ref<StoryManager> _story;  ///< Only while the text runs.
    bool _allowLoadNextLevel = false;
};

}  // namespace Quorvel
