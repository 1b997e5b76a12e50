/*
 * Turns a click on a select button into either a story or the way back to the title menu. Both
 * ways begin with a fade to dark. A story then swaps the scene's contents while nothing can be
 * seen and fades in again, whereas leaving loads the menu and holds it until AllowNextSceneLoad is
 * called.
 */
#include "game/desk/trailer_director.h"

#include "engine/scene/scenes.h"
#include "engine/ui/selectable.h"

namespace Quorvel {
namespace {

// Added to the fade time before the swap: a fade of 1 second puts the swap at 1.6 seconds.
constexpr float kDarkTime = 0.6f;

/// Lets the view's jump to the top pass, which the hint would take for the player's first scroll.
constexpr float kTipsDelay = 0.05f;

}  // namespace

void TrailerSelectButton::Describe(Schema<TrailerSelectButton>& schema) {
    schema.Needs<Button>().Field("storyName", &TrailerSelectButton::storyName);
}

void TrailerSelectButton::Start() {
    Get<Button>()->onClick.Add(this, [this] { TrailerDirector::Instance->LoadStory(*this); });
}

void TrailerDirector::Describe(Schema<TrailerDirector>& schema) {
    schema.Field("fader", &TrailerDirector::fader)
        .Field("itemList", &TrailerDirector::itemList)
        .Field("contentSetter", &TrailerDirector::contentSetter)
        .Field("scroll", &TrailerDirector::scroll)
        .Field("selectCanvasGroup", &TrailerDirector::selectCanvasGroup)
        .Field("iconRotation", &TrailerDirector::iconRotation)
        .Field("scrollTips", &TrailerDirector::scrollTips)
        .Event("onEnterScene", &TrailerDirector::onEnterScene)
        .Event("onLeaveScene", &TrailerDirector::onLeaveScene)
        .Operation("AllowNextSceneLoad", &TrailerDirector::AllowNextSceneLoad);
}

void TrailerDirector::LoadStory(TrailerSelectButton& button) {
    fader->FadeOut(fader->defaultFadeTime);
    // An empty story name is what marks the leave button.
    if (button.storyName.IsEmpty()) {
        StartRoutine(Leave());
        onLeaveScene.Raise();
    } else {
        StartRoutine(BeginStory(&button));
    }
}

Routine TrailerDirector::BeginStory(Ref<TrailerSelectButton> button) {
    co_await Seconds(fader->defaultFadeTime + kDarkTime);

    selectCanvasGroup->alpha = 0;
    selectCanvasGroup->blocksInput = false;
    iconRotation->SetEnabled(false);
    // The order matters from here: clearing sets the item count back to 0 so that the new lines
    // start at depth 0, and UpdateDistance measures the flight by the count that the loading
    // leaves.
    itemList->ClearItems();
    contentSetter->LoadStoryToContent(button->storyName);
    scroll->UpdateDistance();
    // Hiding the used button is what keeps its story from being chosen twice.
    button->GetObject().SetActive(false);
    fader->FadeIn(fader->defaultFadeTime);

    co_await Seconds(kTipsDelay);
    scrollTips->ResetState();
}

Routine TrailerDirector::Leave() {
    const Ref<SceneLoad> load = Scenes::Get().LoadHeld(this, "TitleMenu");
    co_await Until(_allowNextSceneLoad);
    load->Allow();
}

}  // namespace Quorvel
