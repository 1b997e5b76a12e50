#pragma once

#include <chrono>
#include <optional>

namespace engine {

/// Starts frames on an even beat, and sleeps between them.
class FramePacer {
public:
    /// Returns when the next frame is due, with the seconds since the last one began. After a late frame the beat
    /// starts anew, rather than hurrying to catch up. The first frame is due at once, as if one had gone before it.
    float WaitForFrame(int framesPerSecond);

private:
    std::optional<std::chrono::steady_clock::time_point> _frameStart;
};

}  // namespace engine
