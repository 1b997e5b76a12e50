#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"
#include "tap/account_service.h"
#include "tap/profile_book.h"

namespace tap {

/// An achievement as the player sees it.
struct Achievement {
    static void Describe(engine::Schema<Achievement>& schema);

    std::string id;
    std::string title;
    std::string description;
    engine::Asset<engine::Sprite> icon;
};

/// The account service without a network: profiles that live on this machine, each with its achievements.
/// It draws nothing itself. Its pages open on the events below, and answer through the operations beside them.
class OfflineService : public AccountService {
public:
    static void Describe(engine::Schema<OfflineService>& schema);

    void Initialize(const Config& config) override;
    Request<std::optional<User>> QueryCurrentUser() override;
    Request<User> Login() override;
    Request<> Logout() override;
    void InitAchievements() override;
    void ReachAchievement(std::string_view id) override;
    void ShowAchievementPage() override { onShowAchievements.Raise(); }
    void OpenCommunity(Orientation orientation) override;
    void OpenCommunityShortcut(Orientation orientation, std::string_view shortcutId) override;

    const ProfileBook& Book() const { return _book; }

    // The sign-in sheet gives one of three answers. Any further one does nothing.
    engine::Event<> onShowSignIn;
    void SignIn(std::string_view shortId);
    void SignInAsNewProfile();
    void CancelSignIn();

    // The achievement page.
    engine::Event<> onShowAchievements;
    engine::Event<Achievement> onAchievementReached;  ///< The first time for the signed-in profile.
    std::vector<Achievement> achievements;
    bool HasReached(std::string_view id) const;

    // The community page.
    engine::Event<> onShowCommunity;
    void CloseCommunity();

private:
    void Later(std::function<void()> step) { StartRoutine(RunNextFrame(std::move(step))); }
    engine::Routine RunNextFrame(std::function<void()> step);
    void AnswerLogin(const std::function<void()>& signIn);

    ProfileBook _book;
    std::optional<Request<User>> _login;
    bool _communityOpen = false;
};

}  // namespace tap
