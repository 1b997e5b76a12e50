#include "game/components.h"

#include "game/platform/achievement_manager.h"

namespace Quorvel {

void RegisterPlatformComponents(Registry& registry) {
    registry.Add<AchievementManager>();
}

}  // namespace Quorvel
