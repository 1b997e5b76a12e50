#include "engine/host/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {

float FramePacer::WaitForFrame(int framesPerSecond) {
    using namespace std::chrono;

    const nanoseconds beat = nanoseconds(1s) / framesPerSecond;
    if (!_frameStart) _frameStart = steady_clock::now() - beat;

    // Counted from when the last frame was due, not from when the thread woke, so that oversleeping does not add up.
    const auto due = std::max(*_frameStart + beat, steady_clock::now());
    std::this_thread::sleep_until(due);
    return duration<float>(due - *std::exchange(_frameStart, due)).count();
}

}  // namespace engine
