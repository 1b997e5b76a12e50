#include "game/components.h"

namespace Quorvel {

void RegisterDialogueUIComponents(Registry&) {}

}  // namespace Quorvel
