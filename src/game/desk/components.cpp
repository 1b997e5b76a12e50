#include "game/components.h"

namespace Quorvel {

void RegisterDeskComponents(Registry&) {}

}  // namespace Quorvel
