#include "game/components.h"

namespace Quorvel {

void RegisterObservationComponents(Registry&) {}

}  // namespace Quorvel
