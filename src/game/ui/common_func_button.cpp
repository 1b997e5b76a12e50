/*
 * Turns a click on the Button of the same object into one call on a shared service or screen,
 * chosen by `type`. Start subscribes the handler, and the handler reads `type` and looks up its
 * target at the click, so a later change of `type` takes effect without subscribing again.
 */
#include "game/ui/common_func_button.h"

#include "engine/ui/selectable.h"
#include "game/platform/achievement_manager.h"
#include "game/platform/tap_manager.h"
#include "game/ui/game_settings_ui.h"

namespace Quorvel {
namespace {

constexpr std::string_view kFeedbackShortcut = "taprl7394052286";

}  // namespace

void CommonFuncButton::Describe(Schema<CommonFuncButton>& schema) {
    schema.Needs<Button>().Field("type", &CommonFuncButton::type);
}

void CommonFuncButton::Start() {
    Get<Button>()->onClick.Add(this, &CommonFuncButton::HandleClick);
}

void CommonFuncButton::HandleClick() const {
    // Fetched ahead of the switch, so the account service has to exist even for a type that does
    // not use it.
    tap::AccountService& service = *tap::AccountService::Instance;
    switch (type) {
        case Type::Community: return service.OpenCommunity(tap::Orientation::Portrait);
        case Type::Settings: return GameSettingsUI::Instance->Show();
        case Type::Achievement: return AchievementManager::Instance->ShowAchievementPage();
        case Type::Feedback: return service.OpenCommunityShortcut(tap::Orientation::Portrait, kFeedbackShortcut);
        case Type::Logout: return TapManager::Instance->TryLogout();
    }
}

}  // namespace Quorvel
