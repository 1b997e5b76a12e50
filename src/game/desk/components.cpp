/*
 * Adds the desk's component types to the registry it is given, in six calls that merely group
 * them. Some headers bring more than one type: PositionMixer comes with the scroller and
 * TitleDialogClickArea with the bubble, so a new type needs its own entry even when its header is
 * already included.
 */
#include "game/components.h"

#include "game/desk/scene_scroller.h"
#include "game/desk/title_click_ring_effect.h"
#include "game/desk/title_dialog_bubble.h"
#include "game/desk/title_dialog_option.h"
#include "game/desk/title_scene_info.h"
#include "game/desk/title_scene_interaction.h"
#include "game/desk/title_tutorial_popup.h"
#include "game/desk/top_bar_labels.h"
#include "game/desk/trailer_director.h"
#include "game/desk/trailer_scenery.h"

namespace Quorvel {

void RegisterDeskComponents(Registry& registry) {
    registry.Add<TrailerDirector, TrailerSelectButton, TrailerItemList, TrailerContentSetter>();
    registry.Add<TrailerScroll, TrailerScrollTips, TrailerSceneItem, TrailerLine>();
    registry.Add<TitleSceneInteraction>();
    registry.Add<TitleDialogBubble, TitleDialogClickArea, TitleDialogOption>();
    registry.Add<SceneScroller, PositionMixer, TitleClickRingEffect>();
    registry.Add<TitleSceneInfo, TitleTopInfo, TitleStardustText, TitleTutorialPopup, TitleQuestionButton>();
}

}  // namespace Quorvel
