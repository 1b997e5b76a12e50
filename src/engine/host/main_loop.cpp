/*
 * Repeats wait, events, frame and present on the calling thread until a quit is requested.
 */
#include "engine/host/main_loop.h"

#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/window.h"
#include "engine/host/window_events.h"

namespace engine {

void RunMainLoop(Engine& engine, Window& window) {
    WindowEvents events(window);
    FramePacer pacer;
    while (!Application::Get().QuitRequested()) {
        const float seconds = pacer.WaitForFrame(Screen::Get().targetFrameRate);
        // Pumped after the sleep, so the frame acts on the newest input. A quit found here still
        // gets one last frame.
        events.Pump();
        const bool seen = !window.IsMinimized();
        engine.Frame(seconds, seen);
        if (seen) window.Present();
    }
    engine.Shutdown();
}

}  // namespace engine
