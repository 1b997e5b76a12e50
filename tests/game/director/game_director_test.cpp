/*
 * Exercises the director's quest progress without loading any scene. Winning a quest unlocks
 * others, hands out rewards and leaves a dialogue, and perhaps a novel, to be played later. The
 * tests check that this happens once per quest, that it survives Serialize and Load, and that a
 * save naming vanished content is reduced to what still exists. The current quest is mirrored in a
 * story variable, so both sides are compared.
 */
#include "game/director/game_director.h"

#include "game/game_test.h"
#include "game/save/item_store.h"
#include "game/story/story_manager.h"

namespace Quorvel {
namespace {

using testing::ElementsAre;
using Scene = GameDirector::Scene;

class GameDirectorTest : public GameTest {
protected:
    static std::vector<std::string> Unlocked() {
        std::vector<std::string> ids;
        for (const QuestState& quest : director->QuestList) ids.push_back(quest.QuestData->questId);
        return ids;
    }

    static std::string QuestInStory() { return StoryManager::Instance->GetVariable<std::string>("current_quest"); }

    // Finishing leaves the quest current. A test that needs none must call ClearCurrentQuest
    // itself.
    static void Win(std::string_view questId) {
        director->SetCurrentQuest(questId, false);
        director->FinishCurrentQuest();
    }

    static inline const Ref<GameDirector>& director = GameDirector::Instance;
};

TEST_F(GameDirectorTest, SettlesAQuestOnceAndOwesItsDialogueOnce) {
    EXPECT_THAT(Unlocked(), ElementsAre("FirstEcho", "BandNotice"));
    Win("FirstEcho");
    const auto settled = Unlocked();
    EXPECT_THAT(settled, testing::IsSupersetOf({"FirstEcho", "BandNotice", "CloudSea", "Forecast"}));
    // The quest is still current but already finished, so this call must neither unlock anything
    // more nor hand out a second express item.
    director->FinishCurrentQuest();
    EXPECT_EQ(Unlocked(), settled);
    EXPECT_EQ(ItemStore::Instance->ExpressCount(), 1);
    EXPECT_EQ(QuestInStory(), director->CurrentQuestData()->questName);

    director->ClearCurrentQuest(true);
    // A finished quest cannot be taken up again: the call is ignored and the current quest stays
    // empty.
    director->SetCurrentQuest("FirstEcho", false);
    EXPECT_EQ(director->CurrentQuestId(), "");
    EXPECT_EQ(QuestInStory(), "");
    // The dialogue outlives the clearing of its quest, and taking it empties it, so the second
    // call returns an empty string.
    EXPECT_EQ(director->PopSettlementDialog(), "desk_after.first_echo");
    EXPECT_EQ(director->PopSettlementDialog(), "");
}

TEST_F(GameDirectorTest, ResumesWithEverythingItHadAndANewGameWithNothing) {
    director->ReadQuestMessage("BandNotice");
    Win("FirstEcho");
    // The dialogue found after the reload is the one of CloudSea, although FirstEcho was won
    // before it and Moon after it.
    Win("CloudSea");
    director->ClearCurrentQuest(true);
    Win("Moon");
    director->SetCurrentScene(Scene::Loading);
    director->EnterTitle = GameDirector::EnterTitleMethod::AfterNovel;
    const Bytes saved = director->Serialize();
    const auto unlocked = Unlocked();

    // Loading no data is a new game. It has to wipe what the wins above left in memory, or the
    // later load of the saved bytes would prove nothing.
    director->Load(std::nullopt);
    EXPECT_EQ(director->CurrentScene(), Scene::PreLevel);
    EXPECT_FALSE(director->ChapterCleared() || director->IsQuestFinished("FirstEcho") || director->CurrentQuestData());
    // The joined string is empty only if all three parts are.
    EXPECT_EQ(director->NovelToPlay() + director->PopSettlementDialog() + QuestInStory(), "");

    director->Load(saved);
    // Has to come before PopSettlementDialog below, which takes the dialogue out of the state that
    // is being compared.
    EXPECT_EQ(director->Serialize(), saved);
    EXPECT_EQ(Unlocked(), unlocked);
    // Index 1 is BandNotice, the second quest of a new game and the one whose message was read
    // above.
    EXPECT_TRUE(director->QuestList[1].Read && director->CurrentQuestFinished() && director->ChapterCleared());
    EXPECT_EQ(director->CurrentScene(), Scene::Loading);
    EXPECT_EQ(director->EnterTitle, GameDirector::EnterTitleMethod::AfterNovel);
    EXPECT_EQ(director->NovelToPlay(), "NightWatch");
    EXPECT_EQ(director->PopSettlementDialog(), "desk_after.cloud_sea");
    EXPECT_EQ(QuestInStory(), director->GetQuest("Moon")->questName);
}

TEST_F(GameDirectorTest, DropsWhatTheContentNoLongerHasAndResumesAtTheDeskIfItMust) {
    // The first three scenes need a quest or a novel to go on with, and the save names ones that
    // are gone, so they give way to the desk. The trailer needs neither and stays.
    const std::pair<Scene, Scene> resumes[] = {{Scene::Player, Scene::Title},
                                               {Scene::Loading, Scene::Title},
                                               {Scene::Novel, Scene::Title},
                                               {Scene::Trailer, Scene::Trailer}};
    for (const auto& [saved, resumed] : resumes) {
        // Gone is dropped from the list and Moon is kept once. Of its two entries the first
        // counts: the second has its flags set, yet Moon comes back unfinished.
        director->Load(Encode(GameDirectorStoreData{.currentScene = saved,
                                                    .chapterInitialized = true,
                                                    .currentQuest = "Gone",
                                                    .settlementDialog = "gone",
                                                    .novelToPlay = "Gone",
                                                    .questList = {{"Gone"}, {"Moon"}, {"Moon", true, true}}}));
        EXPECT_EQ(director->CurrentScene(), resumed);
        EXPECT_THAT(Unlocked(), ElementsAre("Moon"));
        EXPECT_FALSE(director->IsQuestFinished("Moon") || director->CurrentQuestData());
        EXPECT_EQ(director->NovelToPlay() + director->PopSettlementDialog(), "");
    }
}

}  // namespace
}  // namespace Quorvel
