/*
 * Checks how the window's shape, its pace and its events reach the game. The first tests cover the
 * size of the screen and the timing of frames without an engine. The rest push SDL events into the
 * queue, let WindowEvents pump them and read back the pointer input as short texts. Those texts
 * show that window coordinates become screen pixels counted from the bottom left.
 */
#include "engine/host/window.h"

#include <thread>

#include <SDL.h>

#include "engine/core/screen.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/screen_shape.h"
#include "engine/host/window_events.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(ScreenShape, StaysBetweenTheWidestAndTheTallestPhone) {
    // A phone of 720 by 1560 fills the screen. A wide window is narrowed to 9:16, so 1280 high
    // gives 720, and a tall one is cut to 9:21, so 360 wide gives 840. A window without height
    // still gives 1 by 1, never an empty screen.
    EXPECT_EQ(ScreenSizeIn({720, 1560}), Size(720, 1560));
    EXPECT_EQ(ScreenSizeIn({1920, 1280}), Size(720, 1280));
    EXPECT_EQ(ScreenSizeIn({360, 2000}), Size(360, 840));
    EXPECT_EQ(ScreenSizeIn({500, 0}), Size(1, 1));
}

TEST(ScreenShape, TheFirstWindowFitsTheDisplay) {
    EXPECT_EQ(FirstWindowSize({3840, 2160}), kDesignSize);
    const Size small = FirstWindowSize({1366, 768});
    // Lower than the display's 768, which leaves room around the window.
    EXPECT_THAT(small.y, testing::AllOf(testing::Gt(650), testing::Lt(730)));
    EXPECT_NEAR(small.x, small.y * 720.0 / 1560, 1);
}

TEST(FramePacer, StartsAtOnceThenWaitsOutEachFrameAndDoesNotHurryAfterALateOne) {
    FramePacer pacer;
    const auto start = std::chrono::steady_clock::now();
    // The first call returns the nominal 1/30 of a second without waiting for it.
    EXPECT_NEAR(pacer.WaitForFrame(30), 0.0333f, 0.002f);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 15ms);
    for (int i = 0; i < 3; ++i) EXPECT_GT(pacer.WaitForFrame(30), 0.0333f);
    // Three full waits make 100 ms; one is allowed for rounding.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 99ms);

    std::this_thread::sleep_for(100ms);
    // The late frame reports its real length, and the one after it is not shortened to make up for
    // it.
    EXPECT_GT(pacer.WaitForFrame(60), 0.099f);
    EXPECT_GT(pacer.WaitForFrame(60), 0.0166f);
}

/// The screen is the middle 180x320 of the window.
class WindowEventsTest : public EngineTest {
protected:
    void SetUp() override {
        StartEngine();
        _events.emplace(_window);
        // Empties the queue of whatever opening the window has put there, so a test hears only its
        // own events.
        Heard();
    }

    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

    static void Click(Uint32 type, Uint8 button, int x, int y) {
        Push({.button = {.type = type, .button = button, .x = x, .y = y}});
    }

    // Positions are fractions of the window from 0 to 1, with 0 at the top.
    static void Touch(Uint32 type, SDL_FingerID finger, float x, float y) {
        Push({.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y, .windowID = 1}});
    }

    std::vector<std::string> Heard() {
        // Indexed by the kind of the input, so the order must match that enumeration.
        static constexpr const char* kKinds[] = {"down", "move", "up", "cancel", "wheel"};
        _events->Pump();
        std::vector<std::string> heard;
        for (const PointerInput& input : Input::Get().TakePointerInput()) {
            heard.push_back(fmt::format("{} {} at {:.0f},{:.0f}", kKinds[static_cast<int>(input.kind)], input.id,
                                        input.position.x, input.position.y));
        }
        return heard;
    }

private:
    /// Gives the context that other tests share back to them.
    struct ContextKeeper {
        ~ContextKeeper() { SDL_GL_MakeCurrent(window, context); }

        SDL_Window* window = SDL_GL_GetCurrentWindow();
        SDL_GLContext context = SDL_GL_GetCurrentContext();
    };

    // Declared first, so it notes the current context before the window makes its own, and gives
    // it back only after the window is gone.
    ContextKeeper _keeper;
    // The screen in the middle begins at x = (400 - 180) / 2 = 110.
    Window _window = Window::Offscreen({400, 320});
    std::optional<WindowEvents> _events;
};

TEST_F(WindowEventsTest, TheLeftButtonPressesInScreenPixels) {
    EXPECT_EQ(Screen::Get().size, Size(180, 320));
    Click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 200, 200);
    // Across, 120 - 110 = 10; up, 320 - 20 = 300. The right button before it is not reported at
    // all.
    Click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 120, 20);
    Click(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 290, 310);
    // The event carries no position, so the wheel is reported where the pointer was last.
    Push({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 1}});
    EXPECT_THAT(Heard(), ElementsAre("down -2 at 10,300", "up -2 at 180,10", "wheel -2 at 180,10"));
}

TEST_F(WindowEventsTest, FingersTakeTheLowestFreeNumber) {
    Touch(SDL_FINGERDOWN, 700, 0.5f, 0.5f);
    Touch(SDL_FINGERDOWN, 701, 0.5f, 0);
    Touch(SDL_FINGERUP, 700, 0.5f, 0.5f);
    Touch(SDL_FINGERMOTION, 701, 0.5f, 0.25f);
    // Finger 700 has let go of number 0, so the new finger gets it, while 701 keeps 1.
    Touch(SDL_FINGERDOWN, 702, 0.5f, 1);
    EXPECT_THAT(Heard(), ElementsAre("down 0 at 90,160", "down 1 at 90,320", "up 0 at 90,160", "move 1 at 90,240",
                                     "down 0 at 90,0"));
}

TEST_F(WindowEventsTest, LosingTheFocusLetsGoOfEveryPointerOnce) {
    Click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 200);
    Touch(SDL_FINGERDOWN, 700, 0.5f, 0.5f);
    // Takes the two presses out of the way, so that the list below holds only what follows.
    Heard();

    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    // Both pointers were already cancelled with the focus, so these late releases must add
    // nothing.
    Click(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 200, 200);
    Touch(SDL_FINGERUP, 700, 0.5f, 0.5f);
    EXPECT_THAT(Heard(), ElementsAre(testing::StartsWith("cancel -2"), testing::StartsWith("cancel 0")));
}

}  // namespace
}  // namespace engine
