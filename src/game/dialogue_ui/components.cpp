#include "game/components.h"

#include "game/dialogue_ui/perform_text_display.h"

namespace Quorvel {

void RegisterDialogueUIComponents(Registry& registry) {
    registry.Add<PerformTextDisplay>();
}

}  // namespace Quorvel
