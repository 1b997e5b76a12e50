/*
 * Enters the quest interface's component types in the registry, as one group of the game's
 * components. A new component of this group needs its header among the includes and its type in
 * one of the Add calls below; the include alone registers nothing.
 */
#include "game/components.h"

#include "game/quest_ui/float_quest_info.h"
#include "game/quest_ui/loading_scene_progress.h"
#include "game/quest_ui/loading_scene_ui.h"
#include "game/quest_ui/pre_level_chapter_name.h"
#include "game/quest_ui/quest_card_button.h"
#include "game/quest_ui/quest_detail_panel.h"
#include "game/quest_ui/quest_loading_ui.h"
#include "game/quest_ui/quest_ui.h"
#include "game/quest_ui/quest_ui_title.h"
#include "game/quest_ui/qv_level_timer_counter.h"
#include "game/quest_ui/qv_level_timer_ui.h"
#include "game/quest_ui/qv_noise_overlay.h"
#include "game/quest_ui/qv_notification.h"
#include "game/quest_ui/qv_quest_info_text.h"
#include "game/quest_ui/qv_saved_stardust_ui.h"
#include "game/quest_ui/qv_stardust_display.h"
#include "game/quest_ui/qv_talkie_caption.h"
#include "game/quest_ui/qv_tutorial_popup.h"

namespace Quorvel {

void RegisterQuestUIComponents(Registry& registry) {
    registry.Add<QuestUI, QuestUITitle, QuestCardButton, QuestDetailPanel, QuestLoadingUI>();
    registry.Add<LoadingSceneUI, LoadingSceneProgress>();
    // QVNotificationCaller has no include under its own name, and neither has QVLocalizedQuestInfo
    // below; both are declared in one of the other headers.
    registry.Add<QVNotification, QVNotificationCaller, QVNoiseOverlay, QVLevelTimerCounter, QVSavedStardustUI,
                 QVTalkieCaption, QVTutorialPopup>();
    registry.Add<QVLevelTimerUI, QVStardustDisplay>();
    registry.Add<PreLevelChapterName>();
    registry.Add<FloatQuestInfo, QVLocalizedQuestInfo, QVQuestInfoText>();
}

}  // namespace Quorvel
