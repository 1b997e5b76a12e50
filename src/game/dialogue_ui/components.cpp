#include "game/components.h"

#include "game/dialogue_ui/perform_text_display.h"
#include "game/dialogue_ui/qv_choice_prompt.h"
#include "game/dialogue_ui/qv_dialog_background.h"
#include "game/dialogue_ui/qv_dialog_ui.h"
#include "game/dialogue_ui/qv_reply_module.h"

namespace Quorvel {

void RegisterDialogueUIComponents(Registry& registry) {
    registry.Add<PerformTextDisplay>();
    registry.Add<QVChoicePrompt, QVDialogBackground, QVDialogLayout, QVDialogTitle, QVDialogUI, QVReplyModule>();
}

}  // namespace Quorvel
