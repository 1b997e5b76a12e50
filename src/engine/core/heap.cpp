/*
 * Tunes the C library's allocator so that freed memory returns to the system.
 */
#include "engine/core/heap.h"

#include <malloc.h>

namespace engine {

void GiveBackLargeBlocks() {
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 4 * kMegabyte);
}

void TrimHeap() {
    malloc_trim(0);
}

}  // namespace engine
