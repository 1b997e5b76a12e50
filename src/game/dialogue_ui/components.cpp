/*
 * Hands the component types of the novel and dialogue UI to the registry.
 */
#include "game/components.h"

#include "game/dialogue_ui/novel_bottom_info.h"
#include "game/dialogue_ui/novel_choice_ui.h"
#include "game/dialogue_ui/novel_click_area.h"
#include "game/dialogue_ui/novel_click_tips.h"
#include "game/dialogue_ui/novel_content_list.h"
#include "game/dialogue_ui/novel_history_list.h"
#include "game/dialogue_ui/novel_response_dot.h"
#include "game/dialogue_ui/novel_time_info.h"
#include "game/dialogue_ui/perform_text_display.h"
#include "game/dialogue_ui/qv_choice_prompt.h"
#include "game/dialogue_ui/qv_dialog_background.h"
#include "game/dialogue_ui/qv_dialog_ui.h"
#include "game/dialogue_ui/qv_reply_module.h"

namespace Quorvel {

// A component that is new to this UI needs its header above and its type in one of these lists. A
// missing header stops the build, but a type left out of the lists still compiles and is simply
// not registered here.
void RegisterDialogueUIComponents(Registry& registry) {
    registry.Add<NovelContentList, NovelHistoryList, NovelTimeInfo, NovelBottomInfo>();
    registry.Add<NovelChoiceUI, NovelChoiceButton, NovelClickArea, NovelClickTips, NovelResponseDot>();
    registry.Add<PerformTextDisplay>();
    registry.Add<QVChoicePrompt, QVDialogBackground, QVDialogLayout, QVDialogTitle, QVDialogUI, QVReplyModule>();
}

}  // namespace Quorvel
