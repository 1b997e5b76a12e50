#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/host/screen_shape.h"

namespace drive {

using namespace engine;

/// How a script is run. An empty path means that the thing is not wanted.
struct Options {
    std::filesystem::path dataDirectory;
    std::vector<std::filesystem::path> contentFolders;
    std::uint64_t seed = 0;
    int framesPerSecond = 60;
    Size size = kDesignSize;
    bool render = false;
    std::filesystem::path statsFile;
    std::filesystem::path recordingFile;
};

}  // namespace drive
