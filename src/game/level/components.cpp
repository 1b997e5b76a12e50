#include "game/components.h"

namespace Quorvel {

void RegisterLevelComponents(Registry&) {}

}  // namespace Quorvel
