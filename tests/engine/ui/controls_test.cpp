/*
 * Plays mouse, touch and wheel input into buttons, toggles, sliders and scroll views, and checks
 * what they report and where their parts end up. A test loads a small canvas, finds the control,
 * adds a listener and then sends input, with frames run in between so that fades and glides can
 * advance. Time is stopped throughout, so a control that relied on game time would stand still and
 * fail.
 */
#include "engine/core/clock.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Vec2 kMiddle{360, 500};

/// Every control must work while the game is paused.
class ControlsTest : public UiTest<> {
protected:
    // Stopping the clock here, and not once in the set-up, keeps it stopped for the tests that
    // start the engine again in a loop.
    void StartEngine() override {
        UiTest::StartEngine();
        Clock::Get().timeScale = 0;
    }

    Ref<ScrollView> LoadScrollView(std::string_view rect = "anchor: stretchTop, size: [0, 5000]", bool across = false) {
        LoadCanvas(fmt::format(R"(
- name: View
  ScrollView: {{content: Content, horizontal: {}}}
  children: [{{name: Content, Rect: {{{}}}}}])",
                               across, rect));
        return In<ScrollView>("View");
    }

    /// Moves a finger up by 300 pixels in a fifth of a second, and lets go.
    void Flick(int framesPerSecond) {
        // At 30 frames a second this is 6 moves of 50 pixels, at 60 it is 12 of 25. The rate
        // should be a multiple of 5, or the gesture would last less than a fifth of a second;
        // below 5 there would be no move.
        const int frames = framesPerSecond / 5;
        Down({360, 200});
        for (int i = 1; i <= frames; ++i) {
            Input::Get().PointerMove(0, {360, 200 + 300 * i / frames});
            RunFrames(1, 1.0f / framesPerSecond);
        }
        Input::Get().PointerUp(0, kMiddle);
    }
};

TEST_F(ControlsTest, AButtonAnswersWithColourSoundAndClickWhileInteractable) {
    LoadCanvas(R"(
- name: Go
  Rect: {size: 100}
  Image: {}
  Button: {colors: {highlighted: "#00FF00", pressed: "#FF0000", selected: "#0000FF", disabled: "#000000"}}
)");
    const auto button = In<Button>("Go");
    int clicks = 0;
    button->onClick.Add(button.Get(), [&clicks] { ++clicks; });
    // Ten frames give the change of tint time to finish before it is read.
    const auto settledTint = [this] {
        RunFrames(10);
        return In<Graphic>("Go")->rendererColor.ToHex();
    };

    Move(kMiddle, kMousePointer);
    EXPECT_EQ(settledTint(), "00FF00");
    Down(kMiddle, kMousePointer);
    EXPECT_EQ(settledTint(), "FF0000");
    Up(kMiddle, kMousePointer);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Audio::Get().CountPlaying(button->sound), 1);
    Move({0, 0}, kMousePointer);
    // After the click the button stays selected, so it shows that colour once the pointer has
    // left.
    EXPECT_EQ(settledTint(), "0000FF");

    Down(kMiddle);
    // Disabling between press and release must swallow the click.
    button->SetInteractable(false);
    Up(kMiddle);
    EXPECT_EQ(settledTint(), "000000");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AToggleTellsOfChangesUnlessSetSilently) {
    LoadCanvas("\n- {name: Switch, Toggle: {isOn: true}}");
    const auto toggle = In<Toggle>("Switch");
    std::vector<bool> values;
    toggle->onValueChanged.Add(toggle.Get(), [&values](bool value) { values.push_back(value); });
    Tap(kMiddle);
    toggle->SetIsOn(false);
    toggle->SetIsOnWithoutNotify(true);
    Tap(kMiddle);
    toggle->SetIsOn(true);
    // The first tap turns it off. Setting it to off again is no change, and the silent call is not
    // told, but it does make the second tap another change to off.
    EXPECT_THAT(values, ElementsAre(false, false, true));
}

TEST_F(ControlsTest, ASliderFollowsTheFingerInWholeSteps) {
    LoadCanvas(R"(
- name: Scale
  Rect: {size: [400, 80]}
  Slider: {value: 3, max: 4, wholeNumbers: true, fill: Fill, handle: Handle}
  children: [{name: Fill, Rect: {}}, {name: Handle, Rect: {size: 40}}]
)");
    const auto slider = In<Slider>("Scale");
    EXPECT_FLOAT_EQ(In("Scale/Fill")->Width(), 300);

    std::vector<float> values;
    slider->onValueChanged.Add(slider.Get(), [&values](float value) { values.push_back(value); });
    // The slider spans x from 160 to 560, so 270 gives 110 / 400 * 4 = 1.1, rounded to 1. At 290
    // it is 1.3, still 1, and nothing is told. The release lies far outside and is held to the
    // maximum of 4.
    Down({270, 500});
    Move({290, 500});
    Up({700, 900});
    slider->SetValueWithoutNotify(2.5f);
    EXPECT_THAT(values, ElementsAre(1, 4));
    // The silent 2.5 also becomes a whole step: 2 puts the handle at 160 + 200 = 360.
    EXPECT_THAT(In("Scale/Handle")->LocalToScreen({0, 0}), IsAt(360, 500));
}

TEST_F(ControlsTest, AFlickGlidesEquallyFarAtEitherFrameRateAndATouchStopsIt) {
    std::vector<float> distances;
    for (const int rate : {30, 60}) {
        StartEngine();
        const auto view = LoadScrollView();
        Flick(rate);
        RunFrames(4 * rate, 1.0f / rate);
        distances.push_back(view->content->Y());
    }
    EXPECT_GT(distances[0], 700);
    // Both runs last four seconds, so a glide slowed by a fixed share per frame, not per time,
    // would show up as different distances.
    EXPECT_NEAR(distances[0], distances[1], 3);

    Flick(60);
    RunFrames(5);
    const float caught = In("View/Content")->Y();
    Tap(kMiddle);
    RunSeconds(1);
    EXPECT_EQ(In("View/Content")->Y(), caught);
}

TEST_F(ControlsTest, AScrollViewOvershootsAndComesBackExactlyToItsEnd) {
    const auto view = LoadScrollView();
    EXPECT_EQ(view->NormalizedPosition(), 1);
    Down(kMiddle);
    Move({360, 100});
    EXPECT_GT(view->NormalizedPosition(), 1);
    // The finger went down by 400, but beyond the end the content follows by less than 300.
    EXPECT_THAT(view->content->Y(), testing::AllOf(testing::Lt(-100), testing::Gt(-300)));
    Move({360, 600});
    // Back inside the range the content is exactly where the finger took it, 600 - 500, so the
    // resistance leaves no lasting shift.
    EXPECT_NEAR(view->content->Y(), 100, 0.1);
    Up({360, 600});

    float lowest = 1;
    view->onValueChanged.Add(view.Get(), [&lowest](float position) { lowest = std::min(lowest, position); });
    // Position 0.1 leaves 400 of the 4000 units to scroll, few enough for the flick to run past
    // the end.
    view->SetNormalizedPosition(0.1f);
    Flick(60);
    RunSeconds(2);
    EXPECT_LT(lowest, 0);
    EXPECT_EQ(view->NormalizedPosition(), 0);
}

TEST_F(ControlsTest, ContentThatFitsSpringsBackToTheTop) {
    const auto view = LoadScrollView("anchor: stretchTop, size: [0, 400]");
    Flick(60);
    RunSeconds(2);
    EXPECT_NEAR(view->content->Y(), 0, 0.05);
    // With nothing to scroll there is no range to divide by, and the position counts as the top.
    EXPECT_EQ(view->NormalizedPosition(), 1);
}

TEST_F(ControlsTest, TheWheelScrollsEitherDirectionAndStopsAtTheEnd) {
    for (const bool across : {false, true}) {
        StartEngine();
        const auto view = LoadScrollView("anchor: topLeft, size: [1720, 2000]", across);
        Input::Get().Wheel(kMiddle, {0, -1});
        RunSeconds(1);
        // The content exceeds the view by 1000 both ways, so a notch of the wheel moves 140 units.
        // Vertical positions fall from 1, horizontal ones rise from 0.
        EXPECT_NEAR(view->NormalizedPosition(), across ? 0.14f : 0.86f, 0.001);
        Input::Get().Wheel(kMiddle, {0, -20});
        RunSeconds(1);
        EXPECT_EQ(view->NormalizedPosition(), across ? 1 : 0);
    }
}

}  // namespace
}  // namespace engine
