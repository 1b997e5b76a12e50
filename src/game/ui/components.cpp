#include "game/components.h"

namespace Quorvel {

void RegisterUIComponents(Registry&) {}

}  // namespace Quorvel
