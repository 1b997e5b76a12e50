/*
 * Tests the offline account service, its book of profiles on disk, and the achievements and
 * statistics that rest on it. Requests are answered a frame after they are settled, so the cases
 * start one, act on the service and then take the answer through Await. Restarting the engine
 * stands for a new run of the game, and what is expected afterwards has to come from the files.
 */
#include "game/director/game_director.h"
#include "game/game_test.h"
#include "game/platform/achievement_manager.h"
#include "game/save/statistics_store.h"
#include "support/file_faults.h"
#include "tap/offline_service.h"

namespace Quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Account : public GameTest, public Tracked {
protected:
    // Every restart makes a new service, so the reference is taken again here, or it would still
    // point to the one before.
    void StartEngine() override {
        GameTest::StartEngine();
        service = tap::AccountService::Instance->Get<tap::OfflineService>();
    }

    template <class T>
    T Await(const tap::Request<T>& request) {
        // An answer within the same frame counts as a failure, so that callers can rely on its
        // coming later. Result hands out the value or throws the error of the request.
        EXPECT_FALSE(request()) << "answered within the frame";
        RunFrames(1);
        return request.Result();
    }

    tap::User LogInAsNew() {
        // The login has to be waiting before the new profile is made, because signing in is what
        // answers it.
        const auto login = service->Login();
        service->SignInAsNewProfile();
        return Await(login);
    }

    // Somebody must be signed in, as the profile is used without a check.
    std::set<std::string, std::less<>> Reached() const { return service->Book().SignedIn()->achievements; }

    Ref<tap::OfflineService> service;
};

TEST_F(Account, RemembersTheLoginAndEachProfilesAchievements) {
    EXPECT_FALSE(Await(service->QueryCurrentUser()));
    const tap::User first = LogInAsNew();
    AchievementManager::Instance->Unlock("EnterGame");
    // An unknown name must leave no trace, which the last line of this test confirms.
    AchievementManager::Instance->Unlock("NoSuchThing");

    StartEngine();
    EXPECT_EQ(Await(service->QueryCurrentUser())->nickname, first.nickname);
    Await(service->Logout());
    // Nobody is logged in here, so this achievement must reach neither the first profile nor the
    // next one.
    AchievementManager::Instance->Unlock("100SP");

    StartEngine();
    EXPECT_FALSE(Await(service->QueryCurrentUser()));
    EXPECT_NE(LogInAsNew().shortId, first.shortId);
    EXPECT_THAT(Reached(), IsEmpty());

    const auto login = service->Login();
    service->SignIn(first.shortId);
    // The login is already answered by the line above, so this one must not change whose login it
    // is.
    service->SignInAsNewProfile();
    EXPECT_EQ(Await(login).shortId, first.shortId);
    EXPECT_THAT(Reached(), ElementsAre("EnterGame"));
}

TEST_F(Account, ALoginThatIsCancelledOrCannotBeKeptFailsAndLeavesNoProfile) {
    const auto cancelled = service->Login();
    service->CancelSignIn();
    EXPECT_THAT([&] { Await(cancelled); }, testing::Throws<tap::Error>(testing::Field(&tap::Error::code, 80081)));

    const auto failed = service->Login();
    {
        // Writing fails only while this object lives. The block ends before the answer is taken,
        // so the error must stem from the attempt itself.
        const FullDisk full;
        service->SignInAsNewProfile();
    }
    EXPECT_THAT([&] { Await(failed); }, testing::ThrowsMessage<tap::Error>(testing::HasSubstr("无法保存档案")));
    EXPECT_THAT(service->Book().Profiles(), IsEmpty());
}

TEST_F(Account, ADamagedBookFallsBackOnItsPreviousVersion) {
    const tap::User user = LogInAsNew();
    // The unlocking saves the book a second time, so the previous version already knows the user.
    AchievementManager::Instance->Unlock("EnterGame");
    Overwrite(DataFile("profiles.tap"), "scribble");
    StartEngine();
    EXPECT_EQ(Await(service->QueryCurrentUser())->nickname, user.nickname);
}

TEST_F(Account, ADamagedBookIsToldAndSetAsideAndItsBackupTakesItsPlace) {
    const tap::User user = LogInAsNew();
    AchievementManager::Instance->Unlock("EnterGame");
    const std::filesystem::path latest = DataFile("profiles.tap");
    const std::filesystem::path previous = DataFile("profiles.tap.previous");
    DamageTrial trial(latest, previous);

    struct Case {
        std::vector<std::filesystem::path> damaged;
        std::vector<std::string> reached;  ///< Empty when there is nobody.
        std::string_view told;
    };
    // With the latest file damaged, the backup from before the unlocking still has the user but no
    // achievement. With both damaged nobody is left. With only the backup damaged nothing is lost,
    // yet the player is told.
    const Case cases[] = {
        {{latest}, {}, "已恢复到上一次保存的档案"},
        {{latest, previous}, {}, "请新建观测者"},
        {{previous}, {"EnterGame"}, "本机档案的备份无法读取"},
    };
    for (const Damage& damage : kDamages) {
        for (const Case& each : cases) {
            SCOPED_TRACE(fmt::format("{} {}", damage.name, each.told));
            // Each round needs the files whole again before its own damage, or the third case
            // could not find its achievement after the second.
            trial.Apply(damage, each.damaged);
            StartEngine();
            const auto signedIn = Await(service->QueryCurrentUser());
            EXPECT_EQ(signedIn.has_value(), each.damaged.size() < 2);
            if (signedIn) {
                EXPECT_EQ(signedIn->nickname, user.nickname);
                EXPECT_THAT(Reached(), testing::ElementsAreArray(each.reached));
            }
            RunSeconds(0.7f);
            EXPECT_TRUE(Shows(each.told));

            // Logging out changes the book and so has it written again, and the damaged file must
            // still be kept aside after that.
            Await(service->Logout());
            EXPECT_TRUE(trial.IsSetAside());
        }
    }
}

TEST_F(Account, TheCommunityPageReportsEachOpeningAndClosingOnce) {
    std::vector<int> codes;
    // Registering twice, as after two logins, must not make each notice arrive twice.
    for (int login = 0; login < 2; ++login) {
        service->SetCommunityCallback(this, [&](const tap::CommunityNotice& notice) { codes.push_back(notice.code); });
    }
    service->OpenCommunity(tap::Orientation::Portrait);
    // The page is already open, so this counts as no second opening, just as the second closing
    // below counts for nothing.
    service->OpenCommunityShortcut(tap::Orientation::Portrait, "feedback");
    service->CloseCommunity();
    service->CloseCommunity();
    RunFrames(1);
    EXPECT_THAT(codes, ElementsAre(30000, 30100));
}

TEST_F(Account, PlayEarnsAchievementsAtTheirThresholds) {
    LogInAsNew();
    const auto statistics = StatisticsStore::Instance;
    statistics->AddTotalStardust(99);
    EXPECT_THAT(Reached(), IsEmpty());
    statistics->AddTotalStardust(1);
    // This brings the total to 499, one short of the next threshold.
    statistics->AddTotalStardust(399);
    EXPECT_THAT(Reached(), ElementsAre("100SP"));

    statistics->AddTotalStardust(1);
    statistics->AddExpressCount();
    statistics->AddMeetGhostCount();
    for (const char* quest : {"FirstEcho", "CloudSea", "Moon"}) {
        GameDirector::Instance->SetCurrentQuest(quest, false);
        GameDirector::Instance->FinishCurrentQuest();
    }
    // The achievements are a set, so they come in alphabetical order and not in the order earned.
    EXPECT_THAT(Reached(), ElementsAre("100SP", "500SP", "FirstExpress", "FirstGhosto", "PassChap0"));
}

TEST_F(Account, AFailingSetUpIsRetriedEverMoreSlowlyWhileThePageAsksToWait) {
    const auto achievements = AchievementManager::Instance;
    int pagesShown = 0;
    service->onShowAchievements.Add(this, [&] { ++pagesShown; });
    achievements->Setup();
    achievements->ShowAchievementPage();

    // With nobody logged in, the tries at 0, 30 and 60 seconds fail; the next comes at 120.
    RunFrames(650, 0.1f);
    EXPECT_TRUE(Shows("成就系统加载中"));
    LogInAsNew();
    // 54 more seconds lead to about 119. Being logged in does not bring the next try forward, and
    // the 20 frames after this carry the clock past 120.
    RunFrames(540, 0.1f);
    EXPECT_FALSE(achievements->InitSuccess());
    RunFrames(20, 0.1f);
    achievements->ShowAchievementPage();
    // The request made while loading only showed a notice and is not made up for later, so the
    // count is 1.
    EXPECT_EQ(pagesShown, 1);
}

}  // namespace
}  // namespace Quorvel
