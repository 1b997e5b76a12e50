#pragma once

#include <string_view>

namespace Quorvel {

// The tags by which the things of a level know each other when they touch.
inline constexpr std::string_view kPlayerTag = "Player";
inline constexpr std::string_view kCloudTag = "Cloud";
inline constexpr std::string_view kCheckpointTag = "Checkpoint";
inline constexpr std::string_view kCollectableTag = "Collectable";

}  // namespace Quorvel
