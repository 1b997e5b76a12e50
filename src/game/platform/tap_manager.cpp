/*
 * Carries the player's account from login to logout. A session found by CheckLoginState and a
 * fresh Login both end in HandleLogin, which keeps the user and, after a short delay, sets up
 * achievements, the community callback and the save path. TryLogout asks first; SlowLogout then
 * waits for the service behind a loading overlay. ForgetUser undoes the login, and an empty _user
 * is how SlowLogout knows that it succeeded. Routines wait for the service's answers, and failures
 * are thrown when Result is read.
 */
#include "game/platform/tap_manager.h"

#include "engine/text/rich_text.h"
#include "game/platform/achievement_manager.h"
#include "game/save/damage_notice.h"
#include "game/save/data_store_manager.h"
#include "game/save/meta_store.h"
#include "game/ui/game_alert.h"
#include "game/ui/game_loading_overlay.h"
#include "game/ui/game_popup.h"
#include "game/ui/scene_jump_overlay.h"

namespace Quorvel {
namespace {

constexpr float kLoginDelay = 0.1f;
// The overlay stays up at least this long, even if the service answers at once.
constexpr float kLogoutWait = 1.7f;
constexpr float kLogoutPatience = 10;
constexpr float kMuteTime = 0.01f;
constexpr float kUnmuteTime = 0.5f;

std::string Explain(const tap::Error& failure) {
    return Literal(fmt::format("{}：{}", failure.source, failure.what()));
}

}  // namespace

void TapManager::Describe(Schema<TapManager>& schema) {
    schema.Required("loginFailRefURL", &TapManager::loginFailRefURL)
        .Field("defaultSnapshot", &TapManager::defaultSnapshot)
        .Field("muteSnapshot", &TapManager::muteSnapshot);
}

void TapManager::Awake() {
    Instance = this;
    if (!std::exchange(*TapInit, true)) tap::AccountService::Instance->Initialize(tap::Config::OfThisBuild());
}

void TapManager::Start() {
    for (const tap::DamagedFile& file : tap::AccountService::Instance->TakeDamagedFiles()) {
        DamageNotice{file.thing, file.restored, file.lost}.Tell(file.outcome);
    }
}

void TapManager::CheckLoginState(std::function<void(bool)> callback) {
    StartRoutine(QueryUser(std::move(callback)));
}

Routine TapManager::QueryUser(std::function<void(bool)> callback) {
    const auto query = tap::AccountService::Instance->QueryCurrentUser();
    co_await Until(query);

    bool loggedIn = false;
    try {
        // An empty result is not an error: nobody is logged in, and the callback gets false. A
        // user whom HandleLogin refuses ends the same way, through the catch below.
        if (const auto& user = query.Result()) {
            HandleLogin(*user);
            loggedIn = true;
        }
    } catch (const tap::Error& failure) {
        LogWarning("cannot take up the last login: {}", failure.what());
    }
    // Called without a test for null, unlike the callback in SignIn, so a caller has to pass one.
    callback(loggedIn);
}

void TapManager::Login(std::function<void()> callback) {
    StartRoutine(SignIn(std::move(callback)));
}

Routine TapManager::SignIn(std::function<void()> callback) {
    const auto login = tap::AccountService::Instance->Login();
    co_await Until(login);

    try {
        // A failed login and an id refused by HandleLogin both throw tap::Error, so either one
        // leads to the error message and skips the callback.
        HandleLogin(login.Result());
    } catch (const tap::Error& failure) {
        HandleLoginError(failure);
        co_return;
    }
    GamePopup::Show(fmt::format("欢迎你，观测者{}！", Literal(Nickname())));
    if (callback) callback();
}

void TapManager::HandleLogin(const tap::User& user) {
    // Checked before anything changes, so a refused user leaves _user and _loginHandled as they
    // were.
    if (!DataStoreManager::IsPlainName(user.shortId)) throw tap::Error(0, "存档", "这个账号的编号不能用作存档文件名。");

    // Another user, with no logout between the two, must not play on in the first one's save.
    if (ShortId() != user.shortId) _loginHandled = false;
    _user = user;
    // When the same user logs in again the flag is still set, and the set-up is not repeated. The
    // handle lets ForgetUser stop a set-up that is still waiting.
    if (!std::exchange(_loginHandled, true)) StartRoutine(_handlingLogin, DelayHandleLogin());
}

Routine TapManager::DelayHandleLogin() {
    co_await Seconds(kLoginDelay);
    AchievementManager::Instance->Setup();
    tap::AccountService::Instance->SetCommunityCallback(this, &TapManager::HandleTapMomentCallback);
    DataStoreManager::Instance->SetSavingPath(_user->shortId);
}

void TapManager::HandleLoginError(const tap::Error& failure) {
    // Cancelling is the player's own choice, so it gets a brief popup instead of the error dialog.
    if (failure.code == tap::Error::kLoginCancelled || failure.code == tap::Error::kBindingCancelled) {
        return GamePopup::Show("已取消登录");
    }
    const std::string content =
        "<align=left>非常抱歉，登录过程中出现了一些问题。请您将下方的错误信息截图，并参照“登录出错指南”操作：<br><br>" +
        Explain(failure);
    GameAlert::Confirm("登录发生错误", content, "关闭", "查看指南", nullptr, [this] {
        loginFailRefURL.Open();
        return false;
    });
}

void TapManager::HandleTapMomentCallback(const tap::CommunityNotice& notice) const {
    if (notice.code == tap::CommunityNotice::kOpened) muteSnapshot.TransitionTo(kMuteTime);
    if (notice.code == tap::CommunityNotice::kClosed) defaultSnapshot.TransitionTo(kUnmuteTime);
}

void TapManager::TryLogout() {
    const std::string question = fmt::format(
        "确定要退出当前账号的登录吗？<br><br>退出登录后，游戏将返回标题画面，任何未保存的进度将丢失，"
        "且您需要重新登录才能进入游戏。<br><br><alpha=#aa>游戏上次保存于{}。",
        MetaStore::Instance->GetLastSaveTimeString());
    GameAlert::Confirm("退出登录", question, {}, {}, [this] {
        StartRoutine(SlowLogout());
        return true;
    });
}

Routine TapManager::SlowLogout() {
    GameLoadingOverlay::Instance->AddLoadingCount();
    // ForgetUser runs only once the service has confirmed the logout, so a failure or a long
    // silence keeps the user and the save path.
    const RoutineHandle logout = Logout([this] { ForgetUser(); });
    const auto pending = [logout] { return logout.IsRunning(); };
    co_await RealSeconds(kLogoutWait);
    // Counting starts at the 1.7 s already waited, so the overlay gives up after about 10 s in
    // all, not 11.7.
    for (float waited = kLogoutWait; pending() && waited < kLogoutPatience; waited += RealDeltaTime()) {
        co_await NextFrame();
    }
    GameLoadingOverlay::Instance->ReduceLoadingCount();

    // The player may go on meanwhile, and is taken to the title if the answer comes after all.
    if (pending()) GameAlert::Alert("退出登录失败", "账号服务迟迟没有回应，<br>请稍后重试。");
    // Goes straight on if the logout has already ended, so prompt and late answers share the check
    // below.
    co_await While(pending);
    // After a failure SignOut has shown its own alert and _user is still set, so the player stays
    // where they are.
    if (!_user) JumpToTitleMenu();
}

RoutineHandle TapManager::Logout(std::function<void()> callback) {
    return StartRoutine(SignOut(std::move(callback)));
}

Routine TapManager::SignOut(std::function<void()> callback) {
    const auto logout = tap::AccountService::Instance->Logout();
    co_await Until(logout);

    try {
        logout.Result();
    } catch (const tap::Error& failure) {
        GameAlert::Alert("退出登录失败", Explain(failure));
        co_return;
    }
    if (callback) callback();
}

void TapManager::ForgetUser() {
    // DelayHandleLogin reads _user after its wait. Left running through a logout within that 0.1
    // s, it would find no user there.
    _handlingLogin.Stop();
    _user.reset();
    _loginHandled = false;
    AchievementManager::Instance->ResetState();
    DataStoreManager::Instance->ClearSavingPath();
}

}  // namespace Quorvel
