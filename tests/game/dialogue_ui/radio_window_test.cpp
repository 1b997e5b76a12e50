/*
 * Fills the radio window with messages and checks typing, spacing, scrolling, reuse of line
 * objects, the title bar and the choice box. The fixture takes these parts from the dialog manager
 * and starts a new story, so each test begins with an empty window. Lines are the children of the
 * list in order, with y falling downwards, while scrolling moves the list itself up.
 */
#include "game/story/qv_dialog_manager.h"
#include "game/story/radio_test.h"

namespace Quorvel {
namespace {

class RadioWindow : public RadioTest, public Tracked {
protected:
    void SetUp() override {
        // The base has to go first, since the dialog manager read below must exist by then.
        RadioTest::SetUp();
        window = QVDialogManager::Instance->dialogUI;
        list = window->dialogLayout;
        box = QVDialogManager::Instance->choicePrompt;
        window->HandleNewStoryStart();
    }

    Rect& Line(int index) const { return *list->GetObject().Children().at(index)->Get<Rect>(); }
    int LineCount() const { return static_cast<int>(list->GetObject().Children().size()); }
    // The bottom of the line above minus the top of this one, so index must be at least 1. With a
    // line at -10 of height 30 and the next at -45, the gap is 5.
    float GapAbove(int index) const { return Line(index - 1).Y() - Line(index - 1).Height() - Line(index).Y(); }

    Ref<QVDialogUI> window;
    Ref<QVDialogLayout> list;
    Ref<QVChoicePrompt> box;
};

TEST_F(RadioWindow, TypesTheSenderAndTheMessageWithASound) {
    int ends = 0;
    window->onTypeEnd.Add(this, [&ends] { ++ends; });
    window->typingSpeed = 20;
    window->AddNewMessage("系统", "[ 通信开始 ]");
    RunSeconds(0.45f);
    // 20 characters a second for 0.45 s make 9, counted over the sender and the message together.
    EXPECT_EQ(Line(0).Get<Text>()->maxVisibleCharacters, 9);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(Audio::Get().CountPlaying("RadioTyping"), 1);

    RunSeconds(0.3f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Audio::Get().CountPlaying("RadioTyping"), 0);
}

TEST_F(RadioWindow, SpacesMessagesBySenderAndReusesThoseThatHaveScrolledAway) {
    window->AddNewMessage("卫星", "一\n");
    window->AddNewMessage("卫星", "一二三四五六七八九十一二三四五六七八九十\n");
    window->AddNewMessage("本机", "三\n");
    RunSeconds(2);
    EXPECT_FLOAT_EQ(Line(0).Y(), -list->paddingTop);
    // Twenty characters do not fit in one row, so this message wraps into two.
    EXPECT_NEAR(Line(1).Height(), 2 * Line(0).Height(), 0.01f);
    EXPECT_NEAR(GapAbove(1), list->defaultSpace, 0.01f);
    EXPECT_NEAR(GapAbove(2), window->senderSpace, 0.01f);
    EXPECT_EQ(list->GetRect().Y(), 0);

    for (int i = 0; i < 30; ++i) {
        window->AddNewMessage("卫星", "四\n");
        RunSeconds(0.6f);
    }
    Rect& last = Line(LineCount() - 1);
    // How far the bottom of the last line lies below the top of the view, with the scroll taken
    // into account. Adding the padding must give exactly the height of the view.
    const float bottom = last.Height() - last.Y() - list->GetRect().Y();
    EXPECT_NEAR(bottom + list->paddingBottom, list->GetRect().Parent()->Height(), 0.01f);
    // 33 messages were added, so fewer than 16 objects, shown and pooled together, means that
    // lines are reused.
    EXPECT_LT(LineCount() + window->poolParent->Children().size(), 16u);

    window->Hide();
    window->HandleNewStoryStart();
    window->AddNewMessage("本机", "五\n");
    EXPECT_EQ(LineCount(), 1);
    EXPECT_FLOAT_EQ(Line(0).Y() + list->GetRect().Y(), -list->paddingTop);
}

TEST_F(RadioWindow, ALineBelowTheViewIsTypedOnlyOnceTheScrollHasBroughtItIn) {
    int ends = 0;
    window->onTypeEnd.Add(this, [&ends] { ++ends; });
    // Fills the view to its lower edge, so that the next line has to start below it.
    while (list->ContentHeight() + list->paddingBottom < list->GetRect().Parent()->Height()) {
        window->AddNewMessage("卫星", "四");
        RunSeconds(0.6f);
    }
    ends = 0;
    window->AddNewMessage("本机", "一二三四五");
    const Ref<Text> line = Line(LineCount() - 1).Get<Text>();
    const auto cutOff = [&] {
        Rect& rect = line->GetRect();
        return rect.Height() - rect.Y() - list->GetRect().Y() > list->GetRect().Parent()->Height() + 0.5f;
    };
    // Without this the loop below could pass without checking a single frame.
    ASSERT_TRUE(cutOff());
    for (int frame = 0; cutOff(); ++frame) {
        ASSERT_LT(frame, 60) << "the scroll never brought the line in";
        // Checked before the frame runs, so that it speaks of the same moment as cutOff().
        EXPECT_EQ(line->maxVisibleCharacters, 0) << "typed while cut off, frame " << frame;
        RunFrames(1);
    }
    RunSeconds(0.6f);
    EXPECT_EQ(line->maxVisibleCharacters, Text::kAllVisible);
    EXPECT_EQ(ends, 1);
}

TEST_F(RadioWindow, TheTitleRunsItsBarOnlyWhileLoading) {
    const Ref<Text> title = window->dialogTitle->text;
    // Ending a loading that never began leaves the title as it is.
    window->SetLoadingState(false);
    EXPECT_EQ(title->GetText(), "加载中");

    window->SetLoadingState(true);
    RunSeconds(0.2f);
    // A repeated start does not set the bar back: it still shows the progress of the first 0.2 s.
    window->SetLoadingState(true);
    EXPECT_EQ(title->GetText(), "<mspace=1em>[==  ]");

    window->SetLoadingState(false);
    RunSeconds(0.5f);
    EXPECT_EQ(title->GetText(), "等待您的回应");
}

TEST_F(RadioWindow, TheChoiceBoxFinishesOneMovementBeforeTheNext) {
    // The empty middle choice is left out, but No keeps its letter C. When the text does not come,
    // this runs through the whole wait, so movements have time to end before the next check.
    const auto seenSoon = [this] { return RunUntil([] { return Shows("[A]Yes\n[C]No"); }, 1); };
    box->ShowChoices("Yes", "", "No");
    RunFrames(2);
    // Comes while the box is still appearing. The clearing must not get lost, so the box ends up
    // hidden.
    box->ClearChoices();
    EXPECT_FALSE(seenSoon());
    EXPECT_EQ(box->Get<CanvasGroup>()->alpha, 0);
    // Visibility alone brings nothing back once the choices are cleared.
    box->HandleSetVisibility(true);
    EXPECT_FALSE(seenSoon());

    box->ShowChoices("Yes", "", "No");
    EXPECT_TRUE(seenSoon());
    // Hiding keeps the choices, so making the box visible again shows them without another
    // ShowChoices.
    box->HandleSetVisibility(false);
    EXPECT_FALSE(Shows("Yes"));
    box->HandleSetVisibility(true);
    EXPECT_TRUE(seenSoon());
}

}  // namespace
}  // namespace Quorvel
