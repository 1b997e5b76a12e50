/*
 * Plays a small compiled story through the story manager and fills texts from it, checking the
 * lines, choices and saved states that come out. FirstLineOf jumps to a knot in the shared
 * StoryManager instance and reads one line. The position, the snapshot and the providers carry
 * over from step to step within a test, so the order of the calls matters. The last test goes
 * through scene loading instead, where a story path is checked as its component is read.
 */
#include <array>

#include "engine/scene/scene_builder.h"
#include "game/game_test.h"
#include "game/save/data_portal.h"
#include "game/save/statistics_store.h"
#include "game/story/dynamic_text_manager.h"
#include "game/story/story_manager.h"

namespace Quorvel {
namespace {

using testing::ElementsAre;

// Small enough to read as it is compiled: "shop" calls the game's three functions, "fork" offers two choices.
constexpr std::string_view kStory = R"ink({"inkVersion": 20, "listDefs": {}, "root": ["done", {
  "shop": ["ev", 5, {"x()": "givePlayerSP", "exArgs": 1}, "pop", 3, {"x()": "tryConsumeSP", "exArgs": 1}, "out",
           "/ev", "^/", "ev", "str", "^meetGhostCount", "/str", {"x()": "getStatistics", "exArgs": 1}, "out", "/ev",
           "\n", "end", null],
  "fork": ["^One", "\n", "ev", "str", "^left", "/str", "/ev", {"*": "gap", "flg": 4},
           "ev", "str", "^right", "/str", "/ev", {"*": "liked", "flg": 4}, "done", null],
  "gap": ["^A", "\n", "^=", "\n", "^B", "\n", "end", null],
  "liked": ["ev", "str", "^Card", "/str", {"x()": "getLikedInfo", "exArgs": 1}, "out", "/ev", "\n", "end", null],
  "global decl": ["ev", "str", "^", "/str", {"VAR=": "current_quest"}, "/ev", "end", null]}]})ink";

// TryConsume subtracts first and judges by what is left. In "shop" the story gives 5 and then asks
// for 3, which takes the points from 0 to 5 to 2.
struct Wallet final : Tracked {
    void Add(int amount) { points += amount; }
    bool TryConsume(int amount) { return (points -= amount) >= 0; }

    int points = 0;
};

class StoryTest : public GameTest {
protected:
    // The stories are added in the constructor so that they are in place before SetUp runs.
    StoryTest() {
        AddContent("stories/main.json", kStory);
        AddContent("stories/dynamic.json", kStory);
    }

    static std::optional<std::string> FirstLineOf(std::string_view knot) {
        story->LoadStory(knot);
        return story->GetNextLine();
    }

    static inline const Ref<StoryManager>& story = StoryManager::Instance;
};

TEST_F(StoryTest, AsksWhoeverProvidesAtTheMomentOfTheCall) {
    StatisticsStore::Instance->AddMeetGhostCount();
    // Nobody provides the points yet, so the purchase answers false. The 1 is the ghost counted
    // just above.
    EXPECT_EQ(FirstLineOf("shop"), "false/1\n");
    {
        Wallet old, wallet;
        story->GivePlayerSP.Set(&wallet, &Wallet::Add);
        story->TryConsumeSP.Set(&wallet, &Wallet::TryConsume);
        // Clearing in the name of an owner that is not the current provider must leave the wallet
        // in place, or the purchase below would answer false.
        story->TryConsumeSP.Clear(&old);
        // The providers were set before this load, and the line read below shows that the newly
        // loaded story still asks them.
        story->Load("");
        EXPECT_EQ(FirstLineOf("shop"), "true/1\n");
        EXPECT_EQ(wallet.points, 2);

        story->GivePlayerSP.Clear(&wallet);
        // With the giving cleared, the wallet starts at 2 and gains nothing: 2 - 3 is below zero,
        // so the purchase is refused.
        EXPECT_EQ(FirstLineOf("shop"), "false/1\n");
        // Enough points for a purchase, so a call that still reached the wallet after its scope
        // has ended would answer true.
        wallet.points = 100;
    }
    EXPECT_EQ(FirstLineOf("shop"), "false/1\n");
}

TEST_F(StoryTest, FitsTheChoicesToTheCallersSlots) {
    std::array<std::string, 3> three{"x", "y", "z"};
    EXPECT_FALSE(story->GetChoices(three));
    EXPECT_THAT(three, ElementsAre("x", "y", "z"));

    EXPECT_EQ(FirstLineOf("fork"), "One\n");
    EXPECT_EQ(story->GetNextLine(), std::nullopt);
    std::array<std::string, 1> one;
    EXPECT_TRUE(story->GetChoices(three) && story->GetChoices(one));
    // Two choices in three slots: the third is emptied, so the old "z" does not stay behind. The
    // single slot below takes the first choice and the second is left out.
    EXPECT_THAT(three, ElementsAre("left", "right", ""));
    EXPECT_THAT(one, ElementsAre("left"));
}

TEST_F(StoryTest, SavesTheSnapshotUntilItIsApplied) {
    FirstLineOf("fork");
    story->Snapshot();
    const std::string atFork = story->SaveState();
    story->Choose(0);
    story->GetNextLine();
    // The story has moved past the choice, yet the saved state is still the one held by the
    // snapshot.
    EXPECT_EQ(story->SaveState(), atFork);

    story->Recover();
    EXPECT_EQ(story->GetChoiceCount(), 2);
    story->Load("");
    EXPECT_NE(story->SaveState(), atFork) << "a new story holds no snapshot";
    story->Recover();
    EXPECT_NE(story->SaveState(), atFork);

    FirstLineOf("gap");
    story->Apply();
    story->Load(story->SaveState());
    // The state was saved after "A" had been read, so the story loaded from it goes on with the
    // next line.
    EXPECT_EQ(story->GetNextLine(), "=\n");
}

TEST_F(StoryTest, FillsDynamicTextsUpToTheFirstEmptyName) {
    EXPECT_EQ(DynamicTextManager::Parse("{{{0}", "", "gap", ""), "{{{0}");
    // The doubled brace becomes a single one, the line "=" turns into an empty line, and the third
    // name is not looked up because the second is empty.
    EXPECT_EQ(DynamicTextManager::Parse("{{{0}", "gap", "", "nowhere"), "{A\n\nB\n");
    EXPECT_EQ(DynamicTextManager::Parse("{1}{0}", "liked", "fork", ""), "One\nfalse\n");
    // Two texts fill the places 0 and 1, so a format that asks for place 2 has nothing to take.
    EXPECT_THROW(DynamicTextManager::Parse("{2}", "gap", "gap", ""), Error);

    DataPortal::Story::AddLikedMoment("Card");
    EXPECT_EQ(DynamicTextManager::Parse("{2}", "gap", "gap", "liked"), "true\n");
}

TEST_F(StoryTest, AnUnknownPathInASceneIsRefusedAsTheSceneLoads) {
    // The second part just tells whether a fault is expected. Its text is not compared.
    const std::pair<std::string_view, std::string_view> cases[] = {{"fork", ""}, {"''", ""}, {"fork.spoon", "no"}};
    int index = 0;
    for (const auto& [path, fault] : cases) {
        // A name of its own for each case keeps the scenes apart. The path stands on the third
        // line of the built scene, which is the 3 in the expected message.
        const std::string name = fmt::format("Case{}", index++);
        AddContent("scenes/" + name + ".yaml",
                   fmt::format("- name: Talk\n  QVTalkieSpecTrigger:\n    storyName: {}", path));
        if (fault.empty()) {
            EXPECT_NO_THROW(SceneBuilder::BuildScene(name)) << path;
        } else {
            EXPECT_THAT([&] { SceneBuilder::BuildScene(name); },
                        testing::ThrowsMessage<ContentError>(
                            testing::StartsWith("scenes/" + name + ".yaml:3: the story has no \"fork.spoon\"")));
        }
    }

    // The same unknown path passes a plain read and is refused by a thorough one.
    const Node paths = Node::Parse("{bad: fork.spoon}", "paths.yaml");
    EXPECT_NO_THROW(ReadAs<StoryPath>(paths.At("bad")));
    EXPECT_THROW(ReadAs<StoryPath>(paths.At("bad"), {.thorough = true}), ContentError);
}

}  // namespace
}  // namespace Quorvel
