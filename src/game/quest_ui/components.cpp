#include "game/components.h"

namespace Quorvel {

void RegisterQuestUIComponents(Registry&) {}

}  // namespace Quorvel
