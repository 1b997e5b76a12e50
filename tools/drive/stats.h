#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "drive/options.h"

namespace drive {

/// Measures frames. Each counts for every scene that was loaded when it began.
class Stats {
public:
    void BeginFrame();
    void EndFrame(int drawCalls);

    /// Call it once the game and its window are gone.
    void Write(const Options& options, double gameSeconds);

private:
    using Time = std::chrono::steady_clock::time_point;

    struct Scene {
        std::vector<float> milliseconds;
        std::vector<int> allocations;
        int mostDrawCalls = 0;
    };

    std::map<std::string, Scene> _scenes;
    std::vector<Scene*> _loaded;
    Time _start = std::chrono::steady_clock::now();
    Time _frameStart;
    std::uint64_t _allocationsBefore = 0;
};

}  // namespace drive
