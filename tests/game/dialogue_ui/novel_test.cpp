/*
 * Plays the NovelScene and checks its choices, gestures, spoken lines, history and time card. Most
 * tests open the scene with nothing pending and then drive one component directly; the choice
 * tests read a real story up to its first question. Taps are swipes of length zero, and the
 * history is read back as the texts of its list entries. The time card is loaded from its prefab,
 * without the scene.
 */
#include "engine/core/screen.h"
#include "game/dialogue_ui/novel_choice_ui.h"
#include "game/dialogue_ui/novel_click_area.h"
#include "game/dialogue_ui/novel_content_list.h"
#include "game/dialogue_ui/novel_history_list.h"
#include "game/dialogue_ui/novel_time_info.h"
#include "game/director/scene_hook.h"
#include "game/game_test.h"
#include "game/story/novel_content_history.h"
#include "game/story/novel_story_player.h"
#include "game/story/story_manager.h"

namespace Quorvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kFirstChoice = "它喊了三十一年。";
constexpr std::string_view kSecondChoice = "您坐，我来看着锅。";

class Novel : public GameTest {
protected:
    /// With no novel pending, and the opening card out of the way.
    void OpenIdle() {
        Scenes::Get().LoadNow("NovelScene");
        ObjectAt("Novel/OpeningCard").SetActive(false);
        RunSeconds(1.5f);
    }

    // Taps once a second until the first choice shows, at most 30 times. Should it never show, the
    // caller's tap on the choice fails.
    void ReadToTheFirstChoices() {
        OpenIdle();
        NovelStoryPlayer::Instance->Play("novel_night_watch");
        for (int taps = 0; taps < 30 && !Shows(kFirstChoice); ++taps) {
            Swipe({0, 0});
            RunSeconds(1);
        }
    }

    // Starts in the upper part of the screen, and y grows upwards, so a negative y is a drag down.
    void Swipe(Vec2 pixels, int finger = 0) {
        const Vec2 start{360, 900};
        Input::Get().PointerDown(finger, start);
        RunFrames(1);
        Input::Get().PointerUp(finger, start + pixels);
        RunFrames(1);
    }

    static std::vector<std::string> HistoryEntries() {
        const Ref<NovelHistoryList> list = At<NovelHistoryList>("Novel/History/Sheet/Scroll/Entries");
        // Rebuilds the entries first, so that the result matches the history at this moment and
        // not when the list was last shown.
        list->Refresh();
        std::vector<std::string> entries;
        for (const auto& entry : list->GetObject().Children()) entries.push_back(entry->Get<Text>()->GetText());
        return entries;
    }
};

TEST_F(Novel, WithNothingPendingOnlyMarksTheWayToTheDesk) {
    Scenes::Get().LoadNow("NovelScene");
    RunSeconds(10);
    EXPECT_TRUE(SceneHook::GetHookAtPath("Desk/AfterNovel"));
    EXPECT_EQ(NovelContentHistory::Instance->HistoryCount(), 0);
}

TEST_F(Novel, ATapAfterAPressedChoiceBringsNoButtonBack) {
    // The tap comes at each moment of the half second between the press and the choice.
    for (int frames = 0; frames < 30; frames += 3) {
        SCOPED_TRACE(frames);
        ReadToTheFirstChoices();
        Swipe({0, 0});  // This one presents the choices again, just before the press.
        ASSERT_TRUE(Tap(kFirstChoice));
        RunFrames(frames);
        Swipe({0, 0});
        RunSeconds(2);

        EXPECT_TRUE(StoryManager::Instance->GetVariable<bool>("scolded_chief"));
        EXPECT_FALSE(Shows(kSecondChoice));
        // Transparent buttons could still catch presses, so it is not enough that the texts are
        // gone: both groups must stop blocking input too.
        EXPECT_FALSE(At<CanvasGroup>("Novel/Page/Choices/A")->blocksInput);
        EXPECT_FALSE(At<CanvasGroup>("Novel/Page/Choices/B")->blocksInput);
    }
}

TEST_F(Novel, AnEmptySecondChoiceCannotBePressed) {
    ReadToTheFirstChoices();
    const Ref<NovelChoiceUI> choices = At<NovelChoiceUI>("Novel/Page/Choices");
    std::vector<int> chosen;
    choices->onChoose.Add(&*choices, [&](int index) { chosen.push_back(index); });
    choices->SetChoices("只有这一句", "");
    RunSeconds(1);

    // Button B has no text to tap by, so the press is aimed at a point inside its rectangle.
    const Vec2 second = choices->buttonB->GetRect().LocalToScreen({100, -40});
    Input::Get().PointerDown(0, second);
    RunFrames(1);
    Input::Get().PointerUp(0, second);
    RunSeconds(1);
    EXPECT_THAT(chosen, IsEmpty());

    // The first choice still answers, which shows that the silence before came from the empty
    // button and not from the listener.
    ASSERT_TRUE(Tap("只有这一句"));
    RunSeconds(1);
    EXPECT_THAT(chosen, ElementsAre(0));
}

TEST_F(Novel, TellsTapsFromDragsByLengthsOnTheGlass) {
    struct Case {
        float dpi;
        Vec2 pixels;
        std::string gesture;
    };
    // Without a dpi, a length of 50 is still a tap, as with (30, 40), and 51 is not. At 192 dpi
    // the limit is about 100, twice as much, so a dpi of 0 acts like 96. A long swipe counts only
    // if it goes steeply down: 80 across for 100 down is a drag, 90 is neither, and the same goes
    // for sideways or up.
    const Case cases[] = {{0, {30, 40}, "tap"},    {0, {0, -51}, "drag"},   {0, {100, 0}, ""},
                          {0, {0, 100}, ""},       {0, {90, -100}, ""},     {0, {80, -100}, "drag"},
                          {192, {0, -100}, "tap"}, {192, {0, -102}, "drag"}};
    for (const Case& each : cases) {
        // Set before the scene opens, so that the click area sees this value from its start.
        Screen::Get().dpi = each.dpi;
        OpenIdle();
        const Ref<NovelClickArea> area = At<NovelClickArea>("Novel/Night");
        // Events are appended, so a gesture reported twice, or as both kinds, would not match.
        std::string heard;
        area->onClick.Add(&*area, [&] { heard += "tap"; });
        area->onDragDown.Add(&*area, [&] { heard += "drag"; });

        Input::Get().PointerDown(0, {360, 900});
        Swipe({0, 0}, 1);  // A second finger counts for nothing.
        Input::Get().PointerUp(0, Vec2(360, 900) + each.pixels);
        RunFrames(1);
        EXPECT_EQ(heard, each.gesture) << each.pixels.x << ", " << each.pixels.y << " at " << each.dpi;
    }
}

TEST_F(Novel, ASpeakerStaysUntilTheNextTagAndTheHistoryHoldsNoCodes) {
    OpenIdle();
    const Ref<NovelContentList> list = At<NovelContentList>("Novel/Page/Column/Lines");
    list->speakerFormat = "{0}：{1}";
    StoryManager& story = *StoryManager::Instance;

    // No speaker tag has been read yet, so this line gets no name and the colour white.
    list->Add("无人");
    story.LoadStory("novel_night_watch");
    for (int line = 0; line < 3; ++line) story.GetNextLine();
    list->Add("一[pause=1]二");
    // The first line of this story brings no speaker tag, so the speaker from the story before
    // stays in force for the next line.
    story.LoadStory("prologue");
    story.GetNextLine();
    list->Add("三");

    EXPECT_EQ(HistoryEntries().back(),
              "<color=#FFFFFF>无人</indent></color>\n"
              "<color=#C0ADDE>唐栗：一二</indent></color>\n"
              "<color=#C0ADDE>唐栗：三</indent></color>\n");
}

TEST_F(Novel, TheHistoryShowsItsLastLinesInPagesOfFive) {
    OpenIdle();
    EXPECT_THAT(HistoryEntries(), ElementsAre(HasSubstr("还没有人开口")));

    NovelContentHistory& history = *NovelContentHistory::Instance;
    history.capacity = 7;
    for (const char* line : {"a", "b", "c", "d", "e"}) history.Add(line);
    EXPECT_THAT(HistoryEntries(), ElementsAre(HasSubstr("最近的 5 句"), "a\nb\nc\nd\ne\n"));

    // Eight lines at a capacity of 7 drop "a". The rest fills one page of five and one of two, and
    // the heading counts the lines that are left.
    for (const char* line : {"f", "g", "h"}) history.Add(line);
    EXPECT_THAT(HistoryEntries(), ElementsAre(HasSubstr("最近的 7 句"), "b\nc\nd\ne\nf\n", "g\nh\n"));
}

TEST_F(Novel, TheTimeCardFadesItsTextsWithinItsOwnFade) {
    LoadScene(
        "- {name: Screen, Canvas: , children: [{name: Card, use: prefabs/novel/time_card, CanvasGroup: {alpha: 0}}]}");
    const Ref<NovelTimeInfo> card = At<NovelTimeInfo>("Screen/Card");
    bool complete = false;
    card->onShowComplete.Add(&*card, [&] { complete = true; });
    card->Show(true);

    struct Moment {
        float after, cardAlpha, textAlpha;
    };
    // Each wait adds to the one before, so the checks fall at 0.5, 1.4, 4.2, 5.1 and 6.4 s. The
    // text appears only once the card is opaque and is gone before the card fades. Completion
    // follows between 6.4 and 6.6 s.
    for (const Moment& moment : {Moment{0.5f, 0.5f, 0}, {0.9f, 1, 0}, {2.8f, 1, 1}, {0.9f, 1, 0}, {1.3f, 0.1f, 0}}) {
        RunSeconds(moment.after);
        EXPECT_NEAR(card->Get<CanvasGroup>()->alpha, moment.cardAlpha, 0.05f);
        EXPECT_NEAR(card->timePassText->color.a, moment.textAlpha, 0.05f);
    }
    EXPECT_FALSE(complete);
    RunSeconds(0.2f);
    EXPECT_TRUE(complete);
}

}  // namespace
}  // namespace Quorvel
