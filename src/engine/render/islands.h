#pragma once

#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

/// Rectangles, in 0..1 from the top left, that do not overlap and cover all that shows of a picture that is nearly all
/// clear, such as a field of stars. None for any other picture.
std::vector<Bounds> FindIslands(const Bitmap& bitmap);

}  // namespace engine
