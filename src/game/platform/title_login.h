#pragma once

#include "engine/core/application.h"
#include "game/prelude.h"
#include "game/ui/link.h"

namespace Quorvel {

/// Tells the title menu whether it is the first of this run, and whether it must offer a login or the way in.
class TitleLoginHelper : public Component {
public:
    static void Describe(Schema<TitleLoginHelper>& schema);

    /// The first title menu checks the login only when its opening has called this. Later ones check at once.
    void HandleLoadingFinish() { CheckLoginState(); }

    Event<> onFirstEnterGame;
    Event<> onNotFirstEnterGame;
    Event<> onNeedLogin;
    Event<> onAlreadyLogin;

private:
    void Start() override;

    void CheckLoginState();
    void HandleLoginStateCheck(bool login);

    static inline PerRun<bool> _firstTimeEnterGame{true};
    bool _firstTimeSession = false;
};

/// Answers the title menu's login button, and the help link below it.
class TitleLoginUI : public Component {
public:
    static void Describe(Schema<TitleLoginUI>& schema);

    void HandleLoginButtonClick();
    void HandleLoginProblemLinkClick() const { loginProblemURL.Open(); }

    Link loginProblemURL;
    Event<> onLogin;
};

}  // namespace Quorvel
