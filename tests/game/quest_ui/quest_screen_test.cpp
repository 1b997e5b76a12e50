/*
 * Operates the quest screen as a player would, pressing cards and buttons by position or label,
 * and compares the visible result with the director's quest list. The fixture prepares the quest
 * progress first and loads the screen afterwards, so it opens on a list that is already filled.
 * The fixed waits cover the animations, during which presses may be refused or have no effect yet.
 */
#include "game/game_test.h"
#include "game/quest_ui/quest_card_button.h"
#include "game/quest_ui/quest_detail_panel.h"
#include "game/quest_ui/quest_ui.h"

namespace Quorvel {
namespace {

/// The screen after two won quests, with the cards in this order.
class QuestScreenTest : public GameTest {
protected:
    /// A card is named by the id of its quest.
    using Card = std::string_view;

    void SetUp() override {
        GameTest::SetUp();
        for (const char* questId : {"FirstEcho", "CloudSea"}) {
            director->SetCurrentQuest(questId, false);
            director->FinishCurrentQuest();
        }
        // One read message has no task and the other does, which is the difference the first test
        // looks at.
        director->ReadQuestMessage("BandNotice");
        director->ReadQuestMessage("Moon");

        LoadScene("- {name: Quests, use: prefabs/quests/quest_screen}");
        screen = At<QuestUI>("Quests");
        detail = At<QuestDetailPanel>("Quests/Detail");
        screen->SetEnabled(true);
        RunSeconds(0.6f);
    }

    static std::size_t IndexOf(Card card) {
        const auto& quests = director->QuestList;
        // A quest that is not in the list gives the size of the list, one past the last valid
        // index.
        return std::distance(quests.begin(),
                             std::ranges::find(quests, director->GetQuest(card), &QuestState::QuestData));
    }

    // The cards are children in the order of QuestList, so an index into one also serves for the
    // other.
    Object& CardOf(Card card) const { return *screen->cardTargetTransform->Children().at(IndexOf(card)); }
    std::string_view IconOf(Card card) const { return CardOf(card).Get<QuestCardButton>()->typeImage->sprite.Name(); }
    bool IsDimmed(Card card) const { return CardOf(card).Get<CanvasGroup>()->alpha < 1; }
    bool IsMarkedUnread(Card card) const {
        // The unread mark is an inline sprite at the very start of the info text, not an object of
        // its own.
        return CardOf(card).Get<QuestCardButton>()->infoText->GetText().starts_with("<sprite=3");
    }

    void Open(Card card) {
        // The press goes through the input system at a point where the card can be hit, so a card
        // that is covered cannot be opened by accident.
        const Vec2 point = PressPoint(CardOf(card)).value();
        Input::Get().PointerDown(0, point);
        Input::Get().PointerUp(0, point);
        RunSeconds(0.7f);
    }

    // This refers to the static Instance itself rather than copying it, so it follows whatever
    // director is current.
    static inline const Ref<GameDirector>& director = GameDirector::Instance;
    Ref<QuestUI> screen;
    Ref<QuestDetailPanel> detail;
};

TEST_F(QuestScreenTest, OnlyAMessageWithoutATaskIsDoneOnceRead) {
    EXPECT_TRUE(IsDimmed("FirstEcho") && IsDimmed("BandNotice"));
    EXPECT_EQ(IconOf("FirstEcho"), "quest_main_finished");
    // Moon has been read but its task is still open, so it is neither marked unread nor dimmed.
    // Forecast has not been read yet.
    EXPECT_FALSE(IsDimmed("Moon") || IsMarkedUnread("Moon") || IsDimmed("Forecast"));

    for (const Card card : {"Forecast", "Ghost"}) {
        EXPECT_TRUE(IsMarkedUnread(card));
        Open(card);
        EXPECT_FALSE(IsMarkedUnread(card));
        EXPECT_TRUE(director->QuestList[IndexOf(card)].Read);
        // Both cards lose their unread mark, but only Forecast dims, because Ghost still has a
        // task to do.
        EXPECT_EQ(IsDimmed(card), card == "Forecast");
        // The letter has to be put away before the next card can be opened.
        ASSERT_TRUE(Tap("收起这封信"));
    }
}

TEST_F(QuestScreenTest, DraggingTheListNeitherOpensACardNorLeavesItShrunk) {
    const Vec2 point = PressPoint(CardOf("Ghost")).value();
    Input::Get().PointerDown(0, point);
    RunFrames(1);
    EXPECT_LT(CardOf("Ghost").scale.x, 1);

    // A move of 120 turns the press into a drag of the list. The card gives up its pressed scale
    // while the finger is still down, and the header begins to fade.
    Input::Get().PointerMove(0, point + Vec2(0, 120));
    RunFrames(2);
    EXPECT_EQ(CardOf("Ghost").scale.x, 1);
    EXPECT_LT(At<CanvasGroup>("Quests/Inbox/Header")->alpha, 0.9f);

    // The release happens away from where the press began and must not count as a click on the
    // card.
    Input::Get().PointerUp(0, point + Vec2(0, 120));
    RunSeconds(1);
    EXPECT_FALSE(director->QuestList[IndexOf("Ghost")].Read || Shows("收起这封信"));
}

TEST_F(QuestScreenTest, ClosesOnceAndKeepsItsCardsForTheNextOpening) {
    int exits = 0;
    screen->onUIExitBegin.Add(screen.Get(), [&] { ++exits; });
    ASSERT_TRUE(Tap("回到桌前"));
    // The screen is already closing, so this second request must not announce another exit.
    screen->Close();
    RunSeconds(0.6f);
    EXPECT_FALSE(screen->IsEnabled());
    EXPECT_TRUE(Pressables().empty());

    screen->SetEnabled(true);
    // No frame has run since the screen was enabled, and a close asked for this early is ignored:
    // the exit count stays at 1 and the screen remains open.
    screen->Close();
    RunSeconds(0.6f);
    EXPECT_EQ(exits, 1);
    // Reopening must not build a second set of cards beside the first.
    EXPECT_EQ(screen->cardTargetTransform->Children().size(), director->QuestList.size());
    EXPECT_TRUE(Shows("收到请回答"));
}

TEST_F(QuestScreenTest, TheDetailOffersOnlyAnOpenTaskThatIsNotTheTarget) {
    const struct {
        const char* target;
        const char* shown;
        std::vector<std::string_view> texts;
    } cases[] = {
        {"Moon", "Ghost", {"可选卫星", "设为目标"}},
        {"Moon", "Moon", {"关键卫星", "已设为当前目标"}},
        {"CloudSea", "CloudSea", {"关键卫星", "任务已完成"}},
        {"Moon", "Forecast", {}},
    };
    for (const auto& each : cases) {
        director->SetCurrentQuest(each.target, true);
        detail->ShowQuest(each.shown);
        RunSeconds(0.7f);
        std::vector<std::string_view> texts{"可选卫星", "关键卫星", "设为目标", "已设为当前目标", "任务已完成"};
        // What remains keeps the order of the candidates, so the expected lists above must be
        // written in that order too.
        std::erase_if(texts, [](std::string_view text) { return !Shows(text); });
        EXPECT_EQ(texts, each.texts) << each.shown;
    }
}

TEST_F(QuestScreenTest, SettingATargetConnectsTheAntennaAndMovesTheIcon) {
    // Ghost goes first so that choosing Moon has a previous target to replace, whose icon must
    // fall back to the plain side quest.
    for (const Card card : {"Ghost", "Moon"}) {
        Open(card);
        ASSERT_TRUE(Tap("设为目标"));
        RunSeconds(0.5f);
        EXPECT_TRUE(Shows("正在连接天线"));
        // Nothing can be pressed while the antenna connects, so the player cannot start a second
        // change of target.
        EXPECT_TRUE(Pressables().empty());
        RunSeconds(0.6f);
        EXPECT_TRUE(Shows("成功设置当前目标"));
        RunSeconds(1.1f);
        EXPECT_TRUE(Shows("已设为当前目标"));
        ASSERT_TRUE(Tap("收起这封信"));
    }
    EXPECT_EQ(director->CurrentQuestId(), "Moon");
    EXPECT_EQ(IconOf("Ghost"), "quest_side");
    EXPECT_EQ(IconOf("Moon"), "quest_main_active");
}

TEST_F(QuestScreenTest, TheLateSwapOfTheButtonLeavesAnotherMessageAlone) {
    detail->ShowQuest("Ghost");
    detail->SetTarget();
    detail->ShowQuest("Moon");
    // The sequence that SetTarget begins changes the button after about 2.2 seconds. Waiting 2.5
    // lets that late step arrive while Moon's letter is the one on display.
    RunSeconds(2.5f);
    EXPECT_TRUE(Shows("设为目标"));
    EXPECT_FALSE(Shows("已设为当前目标"));
}

}  // namespace
}  // namespace Quorvel
