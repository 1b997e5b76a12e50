#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/backed_up_file.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "tap/config.h"
#include "tap/request.h"

namespace tap {

/// Who is logged in. Both texts come from outside the game.
struct User {
    std::string nickname;
    std::string shortId;
};

/// Hears from the achievement service.
class AchievementCallback {
public:
    virtual void OnInitSuccess() = 0;
    virtual void OnInitFail(const std::optional<Error>& error) = 0;
    virtual void OnStatusUpdate(std::string_view achievementId, const std::optional<Error>& error) = 0;

protected:
    ~AchievementCallback() = default;
};

enum class Orientation { Default = -1, Landscape, Portrait };

/// Something that has happened on the community page.
struct CommunityNotice {
    static constexpr int kOpened = 30000;
    static constexpr int kClosed = 30100;

    int code = 0;
    std::string message;
};

/// A file of the player's that the service keeps on this machine, and found damaged. The game tells the player of it
/// as of its own files.
struct DamagedFile {
    engine::BackedUpFile::Outcome outcome;
    std::string thing;     ///< What the file holds.
    std::string restored;  ///< What its backup brings back.
    std::string lost;      ///< What follows when nothing could be used.
};

/// All that the game asks of its platform: logins, achievements and the community page. The persistent scene holds
/// one implementation. Requests and callbacks are always answered on a later frame.
class AccountService : public engine::Component {
public:
    static inline engine::Ref<AccountService> Instance;

    /// Once in a run, before anything else.
    virtual void Initialize(const Config& config) = 0;

    /// The user who is still logged in from before, if any.
    virtual Request<std::optional<User>> QueryCurrentUser() = 0;
    virtual Request<User> Login() = 0;
    virtual Request<> Logout() = 0;

    /// The callback hears of everything below, for as long as it exists.
    template <class Callback>
    void RegisterAchievementCallback(Callback* callback) {
        _achievementCallback = callback;
        _achievementCallbackLife = callback->GetLifetime();
    }

    /// Answered by `OnInitSuccess` or `OnInitFail`.
    virtual void InitAchievements() = 0;

    /// Records an achievement for the user, or throws.
    virtual void ReachAchievement(std::string_view id) = 0;
    virtual void ShowAchievementPage() = 0;

    /// Takes the place of the callback set before, and ends with its owner.
    template <class Owner, class Callback>
    void SetCommunityCallback(Owner* owner, Callback callback) {
        _communityCallback = {};
        _communityCallback.Add(owner, callback);
    }

    virtual void OpenCommunity(Orientation orientation) = 0;

    /// Goes straight to one page of the community.
    virtual void OpenCommunityShortcut(Orientation orientation, std::string_view shortcutId) = 0;

    /// What the player is yet to be told of, oldest first. Each is handed over once.
    std::vector<DamagedFile> TakeDamagedFiles() { return std::exchange(_damagedFiles, {}); }

protected:
    void Awake() override { Instance = this; }

    /// Null when nobody listens.
    AchievementCallback* Achievements() const {
        return _achievementCallbackLife.IsAlive() ? _achievementCallback : nullptr;
    }
    void Report(const CommunityNotice& notice) { _communityCallback.Raise(notice); }
    void Tell(DamagedFile file) { _damagedFiles.push_back(std::move(file)); }

private:
    AchievementCallback* _achievementCallback = nullptr;
    engine::Lifetime _achievementCallbackLife;
    engine::Event<CommunityNotice> _communityCallback;
    std::vector<DamagedFile> _damagedFiles;
};

}  // namespace tap
