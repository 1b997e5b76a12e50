/*
 * Runs an endless routine that writes the frame rate into a text twice a second, taken from the
 * engine's smoothed real frame time.
 */
#include "game/effects/input_debug_display.h"

namespace Quorvel {
namespace {

constexpr float kRefreshInterval = 0.5f;

}  // namespace

void InputDebugDisplay::Describe(Schema<InputDebugDisplay>& schema) {
    schema.Field("displayText", &InputDebugDisplay::displayText);
}

Routine InputDebugDisplay::ShowFrameRate() {
    while (true) {
        const float frameTime = Clock::Get().SmoothRealDelta();
        // A frame time of 0 would divide by zero, so the text is left alone; 0.016 s shows 62.
        if (frameTime > 0) displayText->SetText(fmt::format("FPS: {}", FloorToInt(1 / frameTime)));
        co_await Seconds(kRefreshInterval);
    }
}

}  // namespace Quorvel
