#pragma once

#include <chrono>

namespace engine {

/// Starts frames on an even beat, and sleeps between them.
class FramePacer {
public:
    /// Returns when the next frame is due, with the seconds since the last one began. After a late frame the beat
    /// starts anew, rather than hurrying to catch up.
    float WaitForFrame(int framesPerSecond);

private:
    std::chrono::steady_clock::time_point _frameStart = std::chrono::steady_clock::now();
};

}  // namespace engine
