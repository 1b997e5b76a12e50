#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/camera/virtual_camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/director/scene_hook.h"
#include "game/prelude.h"

namespace Quorvel {

class ExpressOpenSystem;
class QuestUI;
class StoryManager;
class TitleDialogBubble;
class TitleDialogOption;
class TitleSceneInfo;

/// Directs the desk: the entry, the waiting parcels, the dialogue that is owed, and then whatever the player taps.
/// The chapter's desk story is one line and a choice for each object, and rests at that choice between dialogues.
class TitleSceneInteraction : public Behaviour {
public:
    struct ObjectSoundInfo {
        static void Describe(Schema<ObjectSoundInfo>& schema);

        std::string objectName;
        SoundName soundName;
    };

    static void Describe(Schema<TitleSceneInteraction>& schema);

    /// Each entry transition must end with this.
    void HandleEnterTransitionEnd();

    /// Opens the next parcel, or goes on with the entry when none is left.
    void HandleExpressOpenComplete();

    /// Plays the dialogue of that name, if there is one and no other is running.
    void HandleClickObject(const std::string& objectName);

    /// Finishes the line that is being typed, or else shows the next.
    void HandleClickScreen();
    void HandleTextInComplete();

    /// Knows "ui:quest" and "startgame".
    void HandleCommandEvent(std::string_view eventContent);
    void HandleQuestUIClose() { StartRoutine(ExitQuestUI()); }

    // The entry.
    SceneHookName sceneHookName;
    SceneHookPath chapterStartHook;
    SceneHookPath afterLevelHook;
    SceneHookPath afterNovelHook;
    float enterSceneWaitTime = 1;
    Ref<Image> overlayImage;
    Ref<ExpressOpenSystem> expressOpenSystem;
    std::string startDialogName;  ///< The choice that is the chapter's first dialogue; empty for none.
    Event<> onEnterChapStartScene;
    Event<> onEnterAfterLevelScene;
    Event<> onEnterAfterNovelScene;
    Event<> onEnterChapStartSceneComplete;  ///< Also raised by an entry that has no dialogue.

    // Objects and their dialogues.
    Ref<Object> sceneModelRoot;
    Ref<VirtualCamera> focusVCam;  ///< Looks at the tapped object's first child, or at the object if it has none.
    std::vector<ObjectSoundInfo> objectSounds;
    Ref<CanvasGroup> sceneInteractCanvasGroup;
    Ref<TitleSceneInfo> titleSceneInfo;
    Ref<TitleDialogBubble> dialogBubble;
    Ref<TitleDialogOption> dialogOption;
    float waitBeforeShowChoices = 0.5f;
    float waitBeforeShowContent = 0.2f;

    // The quest screen.
    Ref<QuestUI> questUI;
    Ref<Image> midOverlayImage;
    SoundName questTransitionSound;
    Event<> onEnterQuestUI;
    Event<> onExitQuestUI;

    // Taking off.
    float waitBeforeStartGame = 1.75f;
    SceneHookPath gameSceneTransitionHook;
    Event<> onStartLookUpwards;
    Event<> onStartGameTransition;

private:
    void Start() override;

    void ReadInteractions();
    void ReadObjectSounds();
    void RewindDeskStory();

    Routine StartEnterScene();
    void PlayEntryDialog();
    Routine DelayAllowInteract();

    void FocusOn(const std::string& objectName);
    void BeginDialog();
    Routine DelayShowDialog();
    void ShowNextLine();
    Routine DelayShowChoices();
    void HandleChooseOption(int index);
    void HandleStoryEnd();

    Routine EnterQuestUI();
    Routine ExitQuestUI();
    Routine WaitForStartGame();

    Ref<StoryManager> _storyManager;
    std::map<std::string, int> _interactionDict;
    std::map<std::string, SoundName> _objectSoundDict;
    bool _inDialog = false;
    bool _waitForInput = false;  ///< From a typed line that has choices until one is taken.
    bool _justAfterChoose = false;
    bool _isChapStartDialog = false;
    int _blockDialogCount = 0;
};

}  // namespace Quorvel
