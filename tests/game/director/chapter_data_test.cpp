/*
 * Walks the chapter's content as a graph, without playing it. CheckCommands and CheckQuest call
 * each other: a command unlocks a quest, and that quest's settlement commands lead on to more. On
 * the way they gather the quest ids, the level names and whether the chapter's end was reached,
 * and the test compares these with the content on disk.
 */
#include <set>

#include "engine/assets/content.h"
#include "game/director/game_director.h"
#include "game/game_test.h"
#include "game/story/dynamic_text_manager.h"
#include "game/story/story_manager.h"

namespace Quorvel {
namespace {

/// Follows the commands from the chapter's start, as a thorough player would, and checks all that they lead to.
class ChapterData : public GameTest {
protected:
    static void CheckPath(const StoryPath& path) {
        EXPECT_TRUE(StoryManager::Instance->storyText->HasPath(path)) << path.path;
    }

    static void CheckText(const std::string& text, const std::string& first, const std::string& second,
                          const std::string& third) {
        const std::string filled = DynamicTextManager::Parse(text, first, second, third);
        // A brace that survives parsing counts as a placeholder that none of the three values
        // filled.
        EXPECT_EQ(filled.find_first_of("{}"), filled.npos) << filled;
    }

    void CheckCommands(const std::vector<GameDirectorCommand>& commands) {
        for (const auto& [type, value] : commands) {
            SCOPED_TRACE(value);
            switch (type) {
                case DirectorCommandType::UnlockQuest: CheckQuest(*GameDirector::Instance->GetQuest(value)); break;
                case DirectorCommandType::PlayNovel:
                    CheckPath(Assets::Get().Load<NovelCutsceneData>(NovelCutsceneData::KeyOf(value))->storyName);
                    break;
                case DirectorCommandType::GetExpress:
                    // The text's key comes from the item's own command value, not from the name
                    // that the director's command gave.
                    LocalizedString(
                        "Items",
                        "Get/" + Assets::Get().Load<ExpressItemData>(ExpressItemData::KeyOf(value))->command.value);
                    break;
                case DirectorCommandType::ClearChapter: cleared = true; break;
            }
        }
    }

    void CheckQuest(const QuestDataObject& quest) {
        // This also bounds the recursion: the assertion returns from CheckQuest on a repeated id,
        // so quests that unlock each other in a circle end in a failure instead of an endless
        // walk.
        ASSERT_TRUE(unlocked.insert(quest.questId).second) << "is unlocked twice";
        CheckText(quest.questMessageContent, quest.questMessageDynamic1, quest.questMessageDynamic2,
                  quest.questMessageDynamic3);
        // An Info quest ends its branch here. Its goal, level, card and settlement are not looked
        // at, so a quest reachable only through its settlement would be missing from the count.
        if (quest.questType == QuestType::Info) return;

        EXPECT_NE(quest.questGoal, "");
        levels.push_back(quest.questSceneName.name);
        const LoadingMomentData& card = *quest.loadingMoment;
        CheckText(card.content, card.contentDynamic1, card.contentDynamic2, card.contentDynamic3);
        if (!quest.settlementDialog.IsEmpty()) CheckPath(quest.settlementDialog);
        CheckCommands(quest.settlementCommands);
    }

    std::set<std::string> unlocked;
    // Level scenes of the quests that are not Info, in the order of the walk.
    std::vector<std::string> levels;
    bool cleared = false;
};

TEST_F(ChapterData, LeadsThroughEveryQuestToTheEndAndNamesNothingThatIsMissing) {
    const auto chapter = Assets::Get().Load<ChapterDataObject>("Chapter/ChapterData0");
    CheckPath(chapter->desktopStoryName);
    CheckCommands(chapter->startCommands);

    EXPECT_TRUE(cleared);
    // As no id enters the set twice without a failure, equal sizes mean that no quest file was
    // left unreached.
    EXPECT_EQ(unlocked.size(), Content::Get().List("data/Quests", ".yaml").size());

    // Once there is a level for the quest that ends the chapter, there must be one for every quest.
    const auto scenes = Content::Get().List("scenes", ".yaml");
    // The list holds bare scene names without the extension. Until LevelMoon is among them,
    // missing levels are tolerated.
    if (std::ranges::count(scenes, "LevelMoon") > 0) {
        EXPECT_THAT(scenes, testing::IsSupersetOf(levels));
    }
}

}  // namespace
}  // namespace Quorvel
