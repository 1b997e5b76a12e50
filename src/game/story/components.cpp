#include "game/components.h"

namespace Quorvel {

void RegisterStoryComponents(Registry&) {}

}  // namespace Quorvel
