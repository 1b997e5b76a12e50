#pragma once

#include <cstdint>

namespace drive {

/// How many times this thread has called `operator new`. The threads of the GL driver count for themselves.
std::uint64_t AllocationCount();

}  // namespace drive
