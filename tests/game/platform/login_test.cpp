/*
 * Tests login, consent and logout when the account service answers late, with an error or with odd
 * data. Most cases install a puppet service, let the game make its request and then settle that
 * request by hand. The cases on the consent link and on the list of achievements use the ordinary
 * service instead. Press waits a second before it taps, and that second counts wherever a case
 * measures time.
 */
#include <fstream>

#include "engine/core/files.h"
#include "engine/scene/registry.h"
#include "game/game_test.h"
#include "game/platform/achievement_manager.h"
#include "game/platform/tap_manager.h"
#include "game/save/data_store_manager.h"

namespace Quorvel {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

/// A service whose answers the test gives, when and as it likes.
class PuppetService : public tap::AccountService {
public:
    void Initialize(const tap::Config&) override {}
    // Each call starts a new request and keeps it, replacing the one before. The copy handed out
    // shares its answer, so the test settles it through the member.
    tap::Request<std::optional<tap::User>> QueryCurrentUser() override { return query = {}; }
    tap::Request<tap::User> Login() override { return login = {}; }
    tap::Request<> Logout() override { return logout = {}; }
    void InitAchievements() override {}
    void ReachAchievement(std::string_view) override {}
    void ShowAchievementPage() override {}
    void OpenCommunity(tap::Orientation) override {}
    void OpenCommunityShortcut(tap::Orientation, std::string_view) override {}

    tap::Request<std::optional<tap::User>> query;
    tap::Request<tap::User> login;
    tap::Request<> logout;
};

class Login : public GameTest {
protected:
    void UsePuppet() {
        // The type must be registered before the scene is read, as the scene names it.
        Registry::Get().Add<PuppetService>();
        Object& holder = *LoadScene("- {name: Puppet, PuppetService: {}}").FindChild("Puppet");
        // Opening the title menu and logging out change the scene, and the puppet has to outlast
        // that.
        Scenes::Get().KeepAcrossLoads(holder);
        service = holder.Get<PuppetService>();
    }

    void LogInAs(const tap::User& user) {
        TapManager::Instance->Login([this] { ++logins; });
        // Login has just put a new request in place, so an answer given before it would have gone
        // to an older one.
        service->login.Succeed(user);
        RunSeconds(1);
    }

    void AskToLogOut() {
        TapManager::Instance->TryLogout();
        // Asking opens a dialog, and the service hears of the logout only after this confirmation.
        Press("确定");
    }

    /// Lets a dialog settle first.
    void Press(std::string_view text) {
        RunSeconds(1);
        EXPECT_TRUE(Tap(text)) << text;
    }

    void OpenTitleMenu() {
        Scenes::Get().LoadNow("TitleMenu");
        RunSeconds(3);
        Press("同意");
    }

    Ref<PuppetService> service;
    int logins = 0;
};

TEST_F(Login, WordsFromOutsideAreShownAsTheyAre) {
    UsePuppet();
    LogInAs({"<b>星</b>{0}", "a1"});
    // The tag and the braces must appear as typed, and be taken neither for markup nor for a place
    // to fill in.
    EXPECT_TRUE(Shows("欢迎你，观测者<b>星</b>{0}！"));

    TapManager::Instance->Login(nullptr);
    service->login.Fail({7, "网络", "<size=900>断了"});
    Press("查看指南");
    // Opening the guide must leave the error on the screen until it is closed.
    EXPECT_TRUE(Shows("网络：<size=900>断了"));
    EXPECT_THAT(openedUrls, ElementsAre(EndsWith("/help/index.html")));
    Press("关闭");
    EXPECT_FALSE(Shows("登录发生错误"));
}

TEST_F(Login, AnIdThatIsNoPlainNameFailsIt) {
    UsePuppet();
    // The id becomes the name of a save file, like b2.qels in the next test, so one with a path in
    // it must be turned down.
    LogInAs({"某人", "../outside"});
    EXPECT_TRUE(Shows("登录发生错误"));
    EXPECT_EQ(logins, 0);
    EXPECT_EQ(TapManager::Instance->Nickname(), "未登录");
}

TEST_F(Login, AnotherUserGetsTheirOwnSaveEvenWithoutALogout) {
    UsePuppet();
    LogInAs({"甲", "a1"});
    LogInAs({"乙", "b2"});
    DataStoreManager::Instance->SaveToDisk();
    EXPECT_TRUE(exists(DataFile("b2.qels")));
    // Nothing was saved while the first user was logged in, so a file for a1 could only come from
    // saving under the wrong user.
    EXPECT_FALSE(exists(DataFile("a1.qels")));
}

TEST_F(Login, AFailedCheckOffersTheButtonAlsoWhenConsentCannotBeRecorded) {
    UsePuppet();
    // A folder in the place of the file makes it impossible to write the consent down.
    create_directories(DataFile("privacy.read"));
    OpenTitleMenu();
    service->query.Fail({7, "网络", "断了"});
    Press("登录");
}

TEST_F(Login, ALinkInPlaceOfTheConsentLeadsNoWriteOutsideTheDataFolder) {
    const std::filesystem::path outside = settings.environment.dataDirectory.parent_path() / "outside";
    // Writing through the dangling link would create the file outside, and writing through the
    // other would change its text. The two rounds look for one of these each.
    for (const bool dangling : {true, false}) {
        SCOPED_TRACE(dangling ? "dangling" : "to a file outside");
        std::filesystem::remove(outside);
        if (!dangling) std::ofstream(outside) << "keep";
        std::filesystem::remove(DataFile("privacy.read"));
        std::filesystem::create_symlink(outside, DataFile("privacy.read"));

        StartEngine();
        OpenTitleMenu();
        EXPECT_EQ(std::filesystem::exists(outside) ? ReadFile(outside) : "nothing", dangling ? "nothing" : "keep");
        // The link itself is to stay as well, neither replaced nor removed.
        EXPECT_TRUE(std::filesystem::is_symlink(DataFile("privacy.read")));
    }
}

TEST_F(Login, ALogoutThatFailsOrDawdlesGivesTheGameBack) {
    UsePuppet();
    LogInAs({"甲", "a1"});
    AskToLogOut();
    service->logout.Fail({7, "网络", "断了"});
    RunSeconds(2);
    EXPECT_TRUE(Shows("网络：断了"));
    Press("确定");
    EXPECT_EQ(TapManager::Instance->ShortId(), "a1");

    AskToLogOut();
    // The game waits ten seconds for a logout. After 9.5 the notice is still up, and a second
    // later the game has given up and shows a dialog.
    RunSeconds(9.5f);
    EXPECT_TRUE(Shows("请稍候"));
    RunSeconds(1);
    Press("确定");
    EXPECT_FALSE(Shows("请稍候"));
    EXPECT_FALSE(Scenes::Get().IsLoaded("TitleMenu"));

    // An answer that comes after the waiting has ended still counts, and now leads to the title
    // menu.
    service->logout.Succeed();
    RunSeconds(2);
    EXPECT_TRUE(Scenes::Get().IsLoaded("TitleMenu"));
    EXPECT_FALSE(TapManager::Instance->ShortId());
}

TEST_F(Login, AchievementsReachedTogetherAreAnnouncedInTurnAndListed) {
    OpenTitleMenu();
    Press("登录");
    Press("新建观测者");
    RunSeconds(1);
    AchievementManager::Instance->Unlock("EnterGame");
    AchievementManager::Instance->Unlock("100SP");
    // The first announcement is up after one second and the second after five. After eight both
    // are gone, so they neither overlap nor get lost.
    RunSeconds(1);
    EXPECT_TRUE(Shows("接班"));
    RunSeconds(4);
    EXPECT_TRUE(Shows("一把星尘"));
    RunSeconds(3);
    EXPECT_FALSE(Shows("成就达成"));

    Press("成就");
    RunSeconds(1);
    EXPECT_TRUE(Shows("2 / 6"));
}

}  // namespace
}  // namespace Quorvel
