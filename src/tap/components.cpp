/*
 * Adds the service to the registry handed in, then the page, sheet, row and banner components
 * around it.
 */
#include "tap/components.h"

#include "tap/achievement_views.h"
#include "tap/offline_service.h"
#include "tap/page.h"
#include "tap/sign_in_sheet.h"

namespace tap {

void RegisterComponents(engine::Registry& registry) {
    registry.Add<OfflineService>();
    registry.Add<Page, SignInSheet, ProfileRow, AchievementPage, AchievementRow, AchievementBanner>();
}

}  // namespace tap
