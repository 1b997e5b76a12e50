#pragma once

// Textures come and go, and a software rasteriser keeps them on the heap. Left to itself, the C library holds on to
// what is freed, and the process stays as large as it ever was.

namespace engine {

/// From now on a large block goes back to the system as soon as it is freed.
void GiveBackLargeBlocks();

/// Gives back what lies free between the small ones. Too slow for every frame.
void TrimHeap();

}  // namespace engine
