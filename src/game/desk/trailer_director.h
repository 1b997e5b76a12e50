#pragma once

#include "engine/ui/canvas.h"
#include "game/desk/trailer_item_list.h"
#include "game/desk/trailer_scroll.h"
#include "game/desk/trailer_scroll_tips.h"
#include "game/effects/object_rotation.h"
#include "game/prelude.h"
#include "game/story/compiled_story.h"
#include "game/ui/screen_fader.h"

namespace Quorvel {

/// Offers a story of the trailer, once in a visit. Without a story it is the button that leaves.
class TrailerSelectButton : public Component {
public:
    static void Describe(Schema<TrailerSelectButton>& schema);

    StoryPath storyName;

private:
    void Start() override;
};

/// Runs the chapter's ending: goes from the choice of stories into the flight through one, or back to the title menu.
class TrailerDirector : public Component {
public:
    static inline Ref<TrailerDirector> Instance;

    static void Describe(Schema<TrailerDirector>& schema);

    void LoadStory(TrailerSelectButton& button);

    /// The scene has faded out after the leave button, and the title menu may come.
    void AllowNextSceneLoad() { _allowNextSceneLoad = true; }

    Ref<ScreenFader> fader;
    Ref<TrailerItemList> itemList;
    Ref<TrailerContentSetter> contentSetter;
    Ref<TrailerScroll> scroll;
    Ref<CanvasGroup> selectCanvasGroup;
    Ref<ObjectRotation> iconRotation;  ///< Stands still during a story.
    Ref<TrailerScrollTips> scrollTips;
    Event<> onEnterScene;
    Event<> onLeaveScene;

private:
    void Awake() override { Instance = this; }
    void Start() override { onEnterScene.Raise(); }

    Routine BeginStory(Ref<TrailerSelectButton> button);
    Routine Leave();

    bool _allowNextSceneLoad = false;
};

}  // namespace Quorvel
