#pragma once

#include <cstdint>

namespace ink {

// A running story refers to everything by its index in one of the program's tables.
using Address = std::uint32_t;
using ContainerId = std::uint32_t;
using NameId = std::uint32_t;
using ListId = std::uint32_t;
using ItemId = std::uint32_t;

inline constexpr std::uint32_t kNone = UINT32_MAX;

}  // namespace ink
