#include "game/components.h"

namespace Quorvel {

void RegisterEffectComponents(Registry&) {}

}  // namespace Quorvel
