#include "game/components.h"

namespace Quorvel {

void RegisterPlatformComponents(Registry&) {}

}  // namespace Quorvel
