#include "game/platform/privacy_alert.h"

#include <filesystem>
#include <fstream>

#include "engine/core/application.h"
#include "game/ui/game_alert.h"
#include "game/ui/game_popup.h"

namespace Quorvel {
namespace {

std::filesystem::path MarkerFilePath() {
    return Application::Get().DataDirectory() / "privacy.read";
}

}  // namespace

void PrivacyAlert::Describe(Schema<PrivacyAlert>& schema) {
    schema.Field("alertTitle", &PrivacyAlert::alertTitle)
        .Field("alertContent", &PrivacyAlert::alertContent)
        .Event("onConsent", &PrivacyAlert::onConsent);
}

void PrivacyAlert::Start() {
    std::error_code unreadable;
    if (std::filesystem::is_regular_file(MarkerFilePath(), unreadable)) return onConsent.Raise();

    const Ref<PrivacyAlert> self = this;
    GameAlert::Confirm(
        alertTitle, alertContent, "同意", "不同意", [self] { return !self || self->HandleUserConfirm(); },
        [self] { return !self || self->HandleUserCancel(); });
}

bool PrivacyAlert::HandleUserConfirm() {
    if (!std::ofstream(MarkerFilePath())) LogWarning("cannot record the consent: the next start will ask again");
    onConsent.Raise();
    return true;
}

bool PrivacyAlert::HandleUserCancel() {
    if (_userRefuseCount++ == 0) {
        GamePopup::Show("您需要同意才能进入游戏");
    } else {
        Application::Get().Quit();
    }
    return false;
}

}  // namespace Quorvel
