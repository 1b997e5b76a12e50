/*
 * Looks for a marker file at the start and raises onConsent at once if it is there; otherwise a
 * dialog asks, and agreeing writes the marker and raises the same event.
 */
#include "game/platform/privacy_alert.h"

#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/files.h"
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
    // Only a plain file that the game made counts, not a link to one.
    std::error_code unreadable;
    // With an error code this call does not throw. A marker that is missing or cannot be examined
    // is no regular file, so the player is asked.
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(MarkerFilePath(), unreadable))) {
        return onConsent.Raise();
    }

    // The dialog may outlive this component, so both handlers test self before they use it.
    const Ref<PrivacyAlert> self = this;
    GameAlert::Confirm(
        alertTitle, alertContent, "同意", "不同意", [self] { return !self || self->HandleUserConfirm(); },
        [self] { return !self || self->HandleUserCancel(); });
}

bool PrivacyAlert::HandleUserConfirm() {
    try {
        // Only the file's existence is ever checked, so it needs no content.
        WriteFile(MarkerFilePath(), "");
    } catch (const Error& failure) {
        LogWarning("cannot record the consent, and the next start will ask again: {}", failure.what());
    }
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
