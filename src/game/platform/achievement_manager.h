#pragma once

#include <optional>
#include <string_view>

#include "game/prelude.h"
#include "tap/account_service.h"

namespace Quorvel {

/// Reports the game's achievements to the account service, and keeps trying while that cannot be set up.
class AchievementManager : public Component, public tap::AchievementCallback {
public:
    static inline Ref<AchievementManager> Instance;

    /// After a login.
    void Setup();
    void Init();

    /// After a logout.
    void ResetState() { _initSuccess = false; }
    bool InitSuccess() const { return _initSuccess; }

    /// A failure is only logged.
    void Unlock(std::string_view name);

    /// Until the service is set up, an alert asks the player to wait.
    void ShowAchievementPage();

    void OnInitSuccess() override { _initSuccess = true; }
    void OnInitFail(const std::optional<tap::Error>& error) override;
    void OnStatusUpdate(std::string_view, const std::optional<tap::Error>&) override {}

private:
    void Awake() override { Instance = this; }

    Routine DelaySetup(float time);

    bool _initSuccess = false;
    int _initRetryTimes = 0;
    bool _registeredCallback = false;
};

}  // namespace Quorvel
