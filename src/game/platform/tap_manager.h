#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/mixer.h"
#include "engine/core/application.h"
#include "game/prelude.h"
#include "game/ui/link.h"
#include "tap/account_service.h"

namespace Quorvel {

/// The player's account within the game: logs in and out, and gives each account a save file of its own.
class TapManager : public Behaviour {
public:
    static inline Ref<TapManager> Instance;
    static inline PerRun<bool> TapInit{false};

    static void Describe(Schema<TapManager>& schema);

    // Both come from outside: show them through `Literal`.
    std::string Nickname() const { return _user ? _user->nickname : "未登录"; }
    std::optional<std::string> ShortId() const { return _user ? std::optional(_user->shortId) : std::nullopt; }

    /// Takes up a login that the service still holds. A check that fails counts as nobody being logged in.
    void CheckLoginState(std::function<void(bool loggedIn)> callback);

    // `callback` follows a success. Of anything else the player is told.
    void Login(std::function<void()> callback);
    RoutineHandle Logout(std::function<void()> callback);

    /// Asks, logs out and returns to the title menu.
    void TryLogout();

    Link loginFailRefURL;
    MixerSnapshot defaultSnapshot;
    MixerSnapshot muteSnapshot;

private:
    void Awake() override;

    /// Tells the player of the service's damaged files, once the alert is there.
    void Start() override;

    Routine QueryUser(std::function<void(bool)> callback);
    Routine SignIn(std::function<void()> callback);
    Routine SignOut(std::function<void()> callback);

    /// Throws for a user whose id cannot name a save file.
    void HandleLogin(const tap::User& user);
    Routine DelayHandleLogin();
    void HandleLoginError(const tap::Error& failure);
    void HandleTapMomentCallback(const tap::CommunityNotice& notice) const;

    Routine SlowLogout();
    void ForgetUser();

    std::optional<tap::User> _user;
    bool _loginHandled = false;
    RoutineHandle _handlingLogin;
};

}  // namespace Quorvel
