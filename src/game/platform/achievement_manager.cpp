/*
 * Starts the account service's achievement set-up and, when a failure is reported back, waits and
 * starts it again.
 */
#include "game/platform/achievement_manager.h"

#include "game/ui/game_alert.h"

namespace Quorvel {
namespace {

/// The seconds before each retry. The last wait repeats for ever.
constexpr float kRetryWaits[] = {30, 30, 60, 60, 60, 60, 120};

}  // namespace

void AchievementManager::Setup() {
    // Setup can run after several logins, but only the first call registers the callback.
    if (!std::exchange(_registeredCallback, true)) tap::AccountService::Instance->RegisterAchievementCallback(this);
    Init();
}

void AchievementManager::Init() {
    tap::AccountService::Instance->InitAchievements();
}

void AchievementManager::Unlock(std::string_view name) {
    try {
        tap::AccountService::Instance->ReachAchievement(name);
    } catch (const Error& failure) {
        LogWarning("cannot unlock {}: {}", name, failure.what());
    }
}

void AchievementManager::ShowAchievementPage() {
    if (_initSuccess) return tap::AccountService::Instance->ShowAchievementPage();
    GameAlert::Alert("成就系统加载中", "成就系统还在加载中，<br>请稍后重试。");
}

void AchievementManager::OnInitFail(const std::optional<tap::Error>& error) {
    if (!error) return;
    // The first failure takes index 0 and waits 30 s, the seventh takes index 6 and waits 120 s,
    // and the minimum holds later ones there. A success does not reset the count.
    const auto step = std::min<std::size_t>(_initRetryTimes++, std::size(kRetryWaits) - 1);
    StartRoutine(DelaySetup(kRetryWaits[step]));
}

Routine AchievementManager::DelaySetup(float time) {
    co_await Seconds(time);
    Init();
}

}  // namespace Quorvel
