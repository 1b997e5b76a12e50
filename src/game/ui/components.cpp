#include "game/components.h"

#include "game/ui/version_text.h"

namespace Quorvel {

void RegisterUIComponents(Registry& registry) {
    registry.Add<VersionText>();
}

}  // namespace Quorvel
