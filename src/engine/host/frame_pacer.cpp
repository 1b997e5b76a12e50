#include "engine/host/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {

float FramePacer::WaitForFrame(int framesPerSecond) {
    using namespace std::chrono;

    // Counted from when the last frame was due, not from when the thread woke, so that oversleeping does not add up.
    const auto due = std::max(_frameStart + nanoseconds(1s) / framesPerSecond, steady_clock::now());
    std::this_thread::sleep_until(due);
    return duration<float>(due - std::exchange(_frameStart, due)).count();
}

}  // namespace engine
