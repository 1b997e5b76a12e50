/*
 * Adds the platform components to the given registry, the achievement manager first and the other
 * four in one call.
 */
#include "game/components.h"

#include "game/platform/achievement_manager.h"
#include "game/platform/privacy_alert.h"
#include "game/platform/tap_manager.h"
#include "game/platform/title_login.h"

namespace Quorvel {

void RegisterPlatformComponents(Registry& registry) {
    registry.Add<AchievementManager>();
    registry.Add<TapManager, TitleLoginHelper, TitleLoginUI, PrivacyAlert>();
}

}  // namespace Quorvel
