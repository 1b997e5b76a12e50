/*
 * Types lines that contain codes for pauses, events and effects, and checks what is visible and
 * what has been reported at given times. The fixture parses a line, plays it on one display and
 * collects events, effects and completions in a single list, so their order can be compared too.
 */
#include "game/dialogue_ui/perform_text_display.h"

#include "game/game_test.h"

namespace Quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Typewriter : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadScene(
            "- {name: Screen, Canvas: , children: [{name: Line, PerformTextDisplay: {typingSound: DeskTyping}}]}");
        display = At<PerformTextDisplay>("Screen/Line");
        text = At<Text>("Screen/Line");
        display->onCommandEvent.Add(&*display, [this](const std::string& value) { heard.push_back(value); });
        // Events add their value and effects their name, as in "first" for [event=first] and
        // "shock" for [shock].
        display->onCommandEffect.Add(&*display, [this](const std::string& name) { heard.push_back(name); });
        display->onTextInComplete.Add(&*display, [this] { heard.push_back("complete"); });
        RunFrames(1);
    }

    void Play(std::string_view line) { display->PlayText(PerformCodeParser::Parse(line)); }

    Ref<PerformTextDisplay> display;
    Ref<Text> text;
    std::vector<std::string> heard;
};

TEST_F(Typewriter, PerformsEachCodeWhereItStandsAndTagsCostNoTime) {
    Play("[event=first]<color=#294C57>雨停[pause][shock]了吗</color>[event=last]");
    // No frame has run since Play, so a code at the very start is performed within the call.
    EXPECT_THAT(heard, ElementsAre("first"));

    RunSeconds(0.5f);
    EXPECT_EQ(text->maxVisibleCharacters, 2);
    RunSeconds(0.4f);
    // Still two, since 了 comes after the pause. The characters of the color tag are not counted.
    EXPECT_EQ(text->maxVisibleCharacters, 2);
    EXPECT_THAT(heard, ElementsAre("first", "shock"));

    RunSeconds(0.2f);
    EXPECT_EQ(text->maxVisibleCharacters, 4);
    EXPECT_THAT(heard, ElementsAre("first", "shock", "last", "complete"));
    EXPECT_FALSE(display->Typing());
}

TEST_F(Typewriter, ASkipShowsAllDropsTheCodesAheadAndCompletesOnce) {
    Play("一[pause=5][event=dropped]二");
    RunSeconds(0.5f);
    display->Skip();
    // At least, because showing everything may use a limit above the real count.
    EXPECT_GE(text->maxVisibleCharacters, 2);
    RunSeconds(0.2f);
    // The line counts as typing for a moment after a skip. A second skip 0.2 s later neither cuts
    // that short nor starts it again, as completion arrives by 0.3 s.
    display->Skip();
    EXPECT_TRUE(display->Typing());

    RunSeconds(0.1f);
    EXPECT_THAT(heard, ElementsAre("complete"));
}

TEST_F(Typewriter, NoSkipHoldsAndANewLineReplacesTheOldSilently) {
    Play("一[pause=1]二[event=old][noskip]");
    // The noskip code stands at the end of the line but holds for all of it.
    display->Skip();
    RunSeconds(0.5f);
    EXPECT_EQ(text->maxVisibleCharacters, 1);
    EXPECT_THAT(heard, IsEmpty());

    Play("");
    RunSeconds(1);
    // The replaced line reports neither its event nor its completion. The empty line completes
    // like any other.
    EXPECT_THAT(heard, ElementsAre("complete"));
}

TEST_F(Typewriter, APauseThatIsNoNumberIsLoggedAndLastsTheDefaultTime) {
    Play("[pause=soon]");
    // Takes the error out of the log, where parsing the line has put it.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("soon")));
    RunSeconds(0.35f);
    EXPECT_TRUE(display->Typing());
    RunSeconds(0.05f);
    EXPECT_FALSE(display->Typing());
}

TEST_F(Typewriter, StandsStillWhileGameTimeIsStopped) {
    Clock::Get().timeScale = 0;
    // Lets the new time scale take effect before the line starts.
    RunFrames(1);
    Play("一二[pause=0.5]三");
    RunSeconds(2);
    EXPECT_EQ(text->maxVisibleCharacters, 0);

    display->Skip();
    RunSeconds(2);
    EXPECT_TRUE(display->Typing()) << "the skip's protection waits for game time too";
    Clock::Get().timeScale = 1;
    // Shorter than the pause of 0.5 s in the line, which the skip has dropped.
    RunSeconds(0.35f);
    EXPECT_THAT(heard, ElementsAre("complete"));
}

TEST_F(Typewriter, ALoopedSoundFollowsTheReveal) {
    LoadScene(R"(
- name: Radio
  Canvas:
  children: [{name: Line, PerformTextDisplay: {typingSound: RadioTyping, loopedChainMode: true}}])");
    At<PerformTextDisplay>("Radio/Line")->PlayText(PerformCodeParser::Parse("一二三四[pause=1]五"));
    RunSeconds(0.1f);
    EXPECT_EQ(Audio::Get().CountPlaying("RadioTyping"), 1);
    // By now the four characters are out and the pause is running, so the loop must have stopped
    // before the line is over.
    RunSeconds(0.5f);
    EXPECT_EQ(Audio::Get().CountPlaying("RadioTyping"), 0);
}

}  // namespace
}  // namespace Quorvel
