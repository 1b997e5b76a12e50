/*
 * Answers the account service's requests from a local profile book. Answers are wrapped in steps
 * that `Later` runs on the next frame, so a caller holds its request before it is settled. A login
 * also waits for the player: `Login` parks its request in `_login` and raises an event, and the
 * first sign-in operation to follow takes the request out and settles it. During login and logout,
 * engine errors from the book become the service's own `Error`.
 */
#include "tap/offline_service.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace tap {

using namespace engine;

namespace {

constexpr std::string_view kSource = "本机档案";
constexpr int kStorageFailed = 1;
constexpr int kNotSignedIn = 2;

Error Cancellation() {
    return {Error::kLoginCancelled, kSource, "已取消登录"};
}

// `Error` is this namespace's class, with a code and a source, while the cause is the engine's.
// The cause goes both to the log and into the player's message.
Error StorageFailure(const engine::Error& cause) {
    LogWarning("{}", cause.what());
    return {kStorageFailed, kSource, fmt::format("无法保存档案（{}）。请检查存储空间与权限。", cause.what())};
}

}  // namespace

void Achievement::Describe(Schema<Achievement>& schema) {
    schema.Required("id", &Achievement::id)
        .Required("title", &Achievement::title)
        .Required("description", &Achievement::description)
        .Required("icon", &Achievement::icon);
}

void OfflineService::Describe(Schema<OfflineService>& schema) {
    schema.Field("achievements", &OfflineService::achievements)
        .Event("onShowSignIn", &OfflineService::onShowSignIn)
        .Event("onShowAchievements", &OfflineService::onShowAchievements)
        .Event("onAchievementReached", &OfflineService::onAchievementReached)
        .Event("onShowCommunity", &OfflineService::onShowCommunity)
        .Operation("SignInAsNewProfile", &OfflineService::SignInAsNewProfile)
        .Operation("CancelSignIn", &OfflineService::CancelSignIn)
        .Operation("CloseCommunity", &OfflineService::CloseCommunity);
}

void OfflineService::Initialize(const Config&) {
    const auto outcome = _book.Open(Application::Get().DataDirectory() / "profiles.tap");
    // These two outcomes pass in silence; any other is queued until the game calls
    // `TakeDamagedFiles`.
    if (outcome != BackedUpFile::Outcome::Absent && outcome != BackedUpFile::Outcome::Loaded) {
        Tell({outcome, "本机档案", "档案", "观测者的昵称与成就未能找回，请新建观测者"});
    }
}

Request<std::optional<User>> OfflineService::QueryCurrentUser() {
    const Request<std::optional<User>> query;
    Later([this, query] {
        // Read when the step runs, so a sign-in made since the call is reflected.
        const Profile* profile = _book.SignedIn();
        query.Succeed(profile ? std::optional(profile->user) : std::nullopt);
    });
    return query;
}

Request<User> OfflineService::Login() {
    // There is one sheet, so it answers only the latest request.
    CancelSignIn();
    const Request<User> login = _login.emplace();
    // The request is stored before this, so a listener that answers at once still finds it.
    onShowSignIn.Raise();
    return login;
}

void OfflineService::SignIn(std::string_view shortId) {
    AnswerLogin([&] { _book.SignIn(shortId); });
}

void OfflineService::SignInAsNewProfile() {
    AnswerLogin([this] { _book.SignInAsNew(); });
}

void OfflineService::CancelSignIn() {
    // Emptying `_login` makes a second cancel, or one after an answer, do nothing.
    if (const auto login = std::exchange(_login, {})) Later([login] { login->Fail(Cancellation()); });
}

void OfflineService::AnswerLogin(const std::function<void()>& signIn) {
    // Taken out before `signIn` runs, so a login is answered only once. With none waiting, the
    // book is left untouched.
    const auto login = std::exchange(_login, {});
    if (!login) return;
    try {
        signIn();
        // `signIn` did not throw, so a profile is signed in and the pointer is not null. The user
        // is copied now, as the book may change before the step runs.
        Later([login, user = _book.SignedIn()->user] { login->Succeed(user); });
    } catch (const engine::Error& cause) {
        Later([login, failure = StorageFailure(cause)] { login->Fail(failure); });
    }
}

Request<> OfflineService::Logout() {
    const Request<> logout;
    Later([this, logout] {
        try {
            // Until this step runs, the profile still counts as signed in.
            _book.SignOut();
            logout.Succeed();
        } catch (const engine::Error& cause) {
            logout.Fail(StorageFailure(cause));
        }
    });
    return logout;
}

void OfflineService::InitAchievements() {
    Later([this] {
        // Looked up only now, as the listener may have gone since the call.
        AchievementCallback* callback = Achievements();
        if (!callback) return;
        if (_book.SignedIn()) {
            callback->OnInitSuccess();
        } else {
            callback->OnInitFail(Error(kNotSignedIn, kSource, "尚未登录"));
        }
    });
}

void OfflineService::ReachAchievement(std::string_view id) {
    const auto achievement = std::ranges::find(achievements, id, &Achievement::id);
    if (achievement == achievements.end()) throw engine::Error("there is no achievement \"{}\"", id);
    // Also false when nobody is signed in; `AddAchievement` then throws, and nothing is announced.
    if (HasReached(id)) return;

    _book.AddAchievement(id);
    // The step keeps an iterator, so `achievements` must stay unaltered until the next frame.
    Later([this, achievement] {
        onAchievementReached.Raise(*achievement);
        if (AchievementCallback* callback = Achievements()) callback->OnStatusUpdate(achievement->id, std::nullopt);
    });
}

bool OfflineService::HasReached(std::string_view id) const {
    const Profile* profile = _book.SignedIn();
    return profile && profile->achievements.contains(id);
}

void OfflineService::OpenCommunity(Orientation) {
    // `exchange` returns the old flag: a second open finds true and leaves without an event or a
    // notice.
    if (std::exchange(_communityOpen, true)) return;
    onShowCommunity.Raise();
    Later([this] { Report({CommunityNotice::kOpened}); });
}

void OfflineService::OpenCommunityShortcut(Orientation orientation, std::string_view) {
    // Offline, the community is a single page.
    OpenCommunity(orientation);
}

void OfflineService::CloseCommunity() {
    if (std::exchange(_communityOpen, false)) Later([this] { Report({CommunityNotice::kClosed}); });
}

// `step` is taken by value so that the coroutine owns it across the wait.
Routine OfflineService::RunNextFrame(std::function<void()> step) {
    co_await NextFrame();
    step();
}

}  // namespace tap
