#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace Quorvel {

std::string Version();

/// The content folder that belongs to the running program, built or installed. Throws when it is missing.
std::filesystem::path FindContent();

/// Reads a screen size such as "720x1560". Throws on anything else.
engine::Size ParseSize(std::string_view text);

/// Makes the game's component types known to the running engine.
void RegisterComponents();

/// Starts the game on a new engine. Throws when its first scene cannot be loaded.
void Boot();

}  // namespace Quorvel
