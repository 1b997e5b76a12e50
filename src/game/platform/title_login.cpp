/*
 * Turns the login state that TapManager reports into events for the title menu. On the first title
 * menu of a run, Start only raises an event, and the check waits for HandleLoadingFinish; later
 * menus check at once. Both ways meet in HandleLoginStateCheck, which raises either the need for a
 * login or the way in.
 */
#include "game/platform/title_login.h"

#include "engine/text/rich_text.h"
#include "game/platform/tap_manager.h"
#include "game/ui/game_popup.h"

namespace Quorvel {

void TitleLoginHelper::Describe(Schema<TitleLoginHelper>& schema) {
    schema.Event("onFirstEnterGame", &TitleLoginHelper::onFirstEnterGame)
        .Event("onNotFirstEnterGame", &TitleLoginHelper::onNotFirstEnterGame)
        .Event("onNeedLogin", &TitleLoginHelper::onNeedLogin)
        .Event("onAlreadyLogin", &TitleLoginHelper::onAlreadyLogin)
        .Operation("HandleLoadingFinish", &TitleLoginHelper::HandleLoadingFinish);
}

void TitleLoginHelper::Start() {
    // The exchange reads the run-wide flag and clears it in one step, so the next title menu of
    // this run finds false.
    _firstTimeSession = std::exchange(*_firstTimeEnterGame, false);
    if (_firstTimeSession) return onFirstEnterGame.Raise();
    onNotFirstEnterGame.Raise();
    CheckLoginState();
}

void TitleLoginHelper::CheckLoginState() {
    // The answer may come after this menu is gone, so the callback tests its reference before
    // using it.
    TapManager::Instance->CheckLoginState([self = Ref(this)](bool login) {
        if (self) self->HandleLoginStateCheck(login);
    });
}

void TitleLoginHelper::HandleLoginStateCheck(bool login) {
    if (!login) {
        GamePopup::Show("请登录您的 TapTap 账号");
        return onNeedLogin.Raise();
    }
    // Later menus of the same run skip the greeting.
    if (_firstTimeSession) {
        GamePopup::Show(fmt::format("欢迎回来，观测者{}！", Literal(TapManager::Instance->Nickname())));
    }
    onAlreadyLogin.Raise();
}

void TitleLoginUI::Describe(Schema<TitleLoginUI>& schema) {
    schema.Required("loginProblemURL", &TitleLoginUI::loginProblemURL)
        .Event("onLogin", &TitleLoginUI::onLogin)
        .Operation("HandleLoginButtonClick", &TitleLoginUI::HandleLoginButtonClick)
        .Operation("HandleLoginProblemLinkClick", &TitleLoginUI::HandleLoginProblemLinkClick);
}

void TitleLoginUI::HandleLoginButtonClick() {
    // TapManager itself tells the player of a failed login, so only success is handled here.
    TapManager::Instance->Login([self = Ref(this)] {
        if (self) self->onLogin.Raise();
    });
}

}  // namespace Quorvel
