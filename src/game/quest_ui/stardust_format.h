#pragma once

#include <string>

#include <fmt/core.h>

namespace Quorvel {

/// An amount of stardust as the player always sees it: 7 is "0007".
inline std::string FormatStardust(int amount) {
    return fmt::format("{:04}", amount);
}

}  // namespace Quorvel
