#include "game/components.h"

namespace Quorvel {

void RegisterSaveComponents(Registry&) {}

}  // namespace Quorvel
