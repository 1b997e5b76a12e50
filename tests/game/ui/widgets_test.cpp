/*
 * Builds small canvases from text, works the widgets on them with pointers or direct calls, and
 * reads back scale, colour, position and words. The flicker tests share a fixture that counts the
 * start and end events; the others find their widgets by name. Positions are screen pixels, while
 * sizes in the scene text are canvas units, and the last test shows how the two are converted.
 */
#include "engine/core/screen.h"
#include "engine/ui/ui_test.h"
#include "game/game_test.h"
#include "game/ui/scroll_more_hint.h"
#include "game/ui/text_flicker.h"
#include "game/ui/toggle_swapper.h"
#include "game/ui/transition_button.h"
#include "game/ui/ui_flicker.h"
#include "game/ui/ui_tween_mover.h"
#include "game/ui/ui_tween_resizer.h"

namespace Quorvel {
namespace {

// The centre of a 720 by 1000 screen, where the widgets that name no anchor are pressed.
constexpr Vec2 kMiddle{360, 500};
constexpr Color kRed{1, 0, 0, 1};

using WidgetTest = UiTest<GameTest>;

class FlickerTest : public WidgetTest {
protected:
    // Has to come first in a test, as flicker and lamp refer to nothing before it. The fields go
    // inside the braces of the UIFlicker.
    void Load(std::string_view fields) {
        LoadCanvas(fmt::format("\n- {{name: Lamp, Image: {{}}, UIFlicker: {{{}}}}}", fields));
        flicker = In<UIFlicker>("Lamp");
        lamp = In<Image>("Lamp");
        flicker->onFlickStart.Add(flicker.Get(), [this] { ++starts; });
        flicker->onFlickEnd.Add(flicker.Get(), [this] { ++ends; });
    }

    Ref<UIFlicker> flicker;
    Ref<Image> lamp;
    int starts = 0;
    int ends = 0;
};

TEST_F(FlickerTest, ASecondFlickTopsTheRunUp) {
    Load("invokeEvent: true, playSound: true, flickToSound: Tone");
    flicker->Flick();
    EXPECT_EQ(lamp->color, kBlack);
    // The second flick comes 0.1 seconds into the run. The run then ends on the 22nd frame after
    // it, 0.32 seconds in all, with four tones but one start and one end: a second flick lengthens
    // the run instead of beginning another.
    RunFrames(10, 0.01f);
    flicker->Flick();
    RunFrames(21, 0.01f);
    EXPECT_EQ(ends, 0);
    RunFrames(1, 0.01f);

    EXPECT_EQ(Audio::Get().CountPlaying("Tone"), 4);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(lamp->color, kWhite);
}

TEST_F(FlickerTest, TheEndIsToldUnlessTheRunIsCutOffOrItWasToldOnce) {
    Load("invokeFlickEndOnce: true");
    flicker->Flick();
    // Cuts the run off. The lamp must get its colour back at once, and the end is not told.
    flicker->GetObject().SetActive(false);
    EXPECT_EQ(lamp->color, kWhite);
    EXPECT_EQ(ends, 0);

    flicker->GetObject().SetActive(true);
    for (int run = 0; run < 2; ++run) {
        flicker->Flick();
        RunSeconds(0.5f);
        // The first run tells its end and the second stays silent, so the count is 1 both times.
        EXPECT_EQ(ends, 1);
    }
    // Without invokeEvent the start is not told, although invokeFlickEndOnce is enough to tell the
    // end.
    EXPECT_EQ(starts, 0);
}

TEST_F(FlickerTest, SwappedColoursRestDarkAndFlashBright) {
    Load("");
    flicker->SwapColor();
    EXPECT_EQ(lamp->color, kBlack);
    flicker->Flick();
    EXPECT_EQ(lamp->color, kWhite);
}

TEST_F(WidgetTest, ResizersAndMoversChangeOnlyTheirAxes) {
    LoadCanvas(R"(
- name: Box
  Rect: {size: [100, 50], position: [5, 5]}
  UITweenResizer: {resizeY: true, targetX: 2, targetY: 80}
  UITweenMover: {moveY: false, targetX: 40, targetY: 9, delayTime: 0.5})");
    const Ref<UITweenResizer> resizer = In<UITweenResizer>("Box");
    resizer->Resize();
    In<UITweenMover>("Box")->Move();
    RunSeconds(0.5f);
    // The width stays at 100, since the targetX of 2 has no effect without resizeX. In the same
    // way the mover's targetY of 9 is ignored.
    EXPECT_THAT(In("Box")->GetSize(), IsAt(100, 80));
    // The resizing is complete while the mover has just sat out its delay of 0.5 seconds.
    EXPECT_THAT(In("Box")->anchoredPosition, IsAt(5, 5));

    resizer->resizeMethod = UITweenResizer::ResizeMethod::Scale;
    // The target is now a factor and not a length: the height is scaled by 3, and the scale in x
    // stays 1.
    resizer->SetTargetY(3);
    resizer->Resize();
    RunSeconds(1);
    EXPECT_EQ(resizer->GetObject().scale, Vec3(1, 3, 1));
    EXPECT_THAT(In("Box")->anchoredPosition, IsAt(40, 5));
}

TEST_F(WidgetTest, AControlStaysShrunkUntilTheLastPointerLiftsOrItIsLocked) {
    LoadCanvas("\n- {name: Key, scale: 2, Image: {}, Button: {}, ClickScaler: {instantUp: true}}");
    const Object& key = ObjectAt("Ui/Key");
    Down(kMiddle, 0);
    Down(kMiddle, 1);
    Up(kMiddle, 0);
    // The second pointer still holds the control. It shrinks to 0.9 of its own scale, 2 * 0.9 =
    // 1.8, and not to a fixed value.
    EXPECT_FLOAT_EQ(key.scale.x, 1.8f);
    Up(kMiddle, 1);
    EXPECT_FLOAT_EQ(key.scale.x, 2);

    Down(kMiddle);
    // Locked with the pointer still down: the control must recover by itself, as no lift follows.
    In<Button>("Key")->SetInteractable(false);
    RunFrames(1);
    EXPECT_FLOAT_EQ(key.scale.x, 2);
}

TEST_F(WidgetTest, ControlsShowTheirStateOnOtherGraphics) {
    LoadCanvas(R"(
- name: Switch
  Rect: {anchor: bottomLeft, size: 100}
  Text: {}
  Toggle: {}
  ToggleSwapper: {targetText: ., onText: 开, offText: 关}
- name: Key
  Rect: {size: 100}
  Image: {}
  TransitionButton: {}
  children:
    - {name: Icon, Image: {}, TransitionButtonColorSetter: {targetButton: ^, transitionColor: {pressed: "#FF0000"}}})");
    // The swapper sets the words for the starting state too, before the first tap.
    EXPECT_EQ(In<Text>("Switch")->GetText(), "关");
    Tap({50, 50});
    EXPECT_EQ(In<Text>("Switch")->GetText(), "开");

    Down(kMiddle);
    EXPECT_EQ(In<Image>("Key/Icon")->rendererColor, kRed);
}

TEST_F(WidgetTest, APromptPulsesUntilItBlinksOut) {
    LoadCanvas("\n- {name: Prompt, TextFlicker: {}}");
    const Ref<Text> prompt = In<Text>("Prompt");
    // Read at 0, 0.25, 0.5 and 0.75 seconds: the alpha falls evenly from 1 to 0.4 in half a second
    // and is still there a quarter of a second later.
    for (const float alpha : {1.0f, 0.7f, 0.4f, 0.4f}) {
        EXPECT_NEAR(prompt->color.a, alpha, 0.01f);
        RunSeconds(0.25f);
    }
    In<TextFlicker>("Prompt")->Blink();
    RunSeconds(0.4f);
    EXPECT_FALSE(prompt->GetObject().IsActive());
}

TEST_F(WidgetTest, TheSignOfMoreBelowShowsUntilTheListIsAtItsEnd) {
    // Rows are 100 high in a view of 400, so 3 rows fit and need no hint, while 12 rows leave 800
    // below.
    for (const int rows : {3, 12}) {
        LoadCanvas(fmt::format(R"(
- name: List{0}
  Rect: {{anchor: bottomLeft, pivot: [0, 0], size: [400, 400]}}
  ScrollView: {{content: Rows}}
  children:
    - {{name: Rows, Rect: {{anchor: stretchTop, size: [0, {1}]}}}}
- {{name: More{0}, CanvasGroup: {{}}, ScrollMoreHint: {{scrollView: ../List{0}}}}})",
                               rows, rows * 100));
        const Ref<ScrollMoreHint> hint = In<ScrollMoreHint>(fmt::format("More{}", rows));
        const Ref<CanvasGroup> group = In<CanvasGroup>(fmt::format("More{}", rows));
        RunSeconds(0.5f);
        EXPECT_EQ(group->alpha, rows > 4 ? 1 : 0) << rows << " rows, at the top";
        if (rows < 4) continue;

        // Position 0 is the lower end of the list.
        In<ScrollView>("List12")->SetNormalizedPosition(0);
        RunSeconds(0.5f);
        EXPECT_FALSE(hint->IsMoreBelow());
        EXPECT_EQ(group->alpha, 0) << "at the end";
        EXPECT_FALSE(group->blocksInput);
    }
}

TEST_F(WidgetTest, OnlyWebLinksOpen) {
    LoadCanvas("\n- {name: Terms, Rect: {anchor: bottomLeft, size: [400, 40]}, Text: {}, TextLinkHandler: {text: .}}");
    // The second address merely begins like a web scheme, so comparing the first letters would not
    // be enough to turn it away.
    for (const char* link : {"file:///etc/passwd", "httpsx:y", "https://example.org"}) {
        In<Text>("Terms")->SetText(fmt::format("<link=\"{}\">隐私政策</link>", link));
        Tap({20, 20});
    }
    // Inside the 400 wide rectangle but to the right of the words. A press that opened the link
    // here would add a second entry.
    Tap({390, 20});
    EXPECT_THAT(openedUrls, testing::ElementsAre("https://example.org"));
}

TEST_F(WidgetTest, FitsTheSafeAreaAndTheGameViewToTheScreensPixels) {
    Screen::Get().Resize({1440, 2000});
    // Given as the lowest and the highest corner. The canvas shows 2 pixels per unit, so the area
    // is 1440 / 2 = 720 wide and (1900 - 60) / 2 = 920 high.
    Screen::Get().safeArea = {{0, 60}, {1440, 1900}};
    LoadCanvas(R"(
- {name: Safe, SafeArea: {rootCanvas: ^}}
- {name: Eye, Camera: {}}
- {name: View, Rect: {size: 300.4}, GameViewImage: {rootCanvas: ^}})");
    EXPECT_THAT(In("Safe")->LocalToScreen(In("Safe")->LocalBounds().min), IsAt(0, 60));
    EXPECT_THAT(In("Safe")->GetSize(), IsAt(720, 920));
    EXPECT_EQ(Camera::Main()->targetTexture, In<RawImage>("View")->texture);
    // 300.4 units are 600.8 pixels, cut down to whole ones. After the resize a unit is one pixel,
    // and 300.4 becomes 300.
    EXPECT_EQ(Camera::Main()->targetTexture->size, Size(600));

    Screen::Get().Resize({720, 1000});
    // The picture notices the new screen size within a frame and gives the camera a texture to
    // match.
    RunFrames(1);
    EXPECT_EQ(Camera::Main()->targetTexture->size, Size(300));
}

}  // namespace
}  // namespace Quorvel
