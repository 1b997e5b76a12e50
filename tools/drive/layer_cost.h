#pragma once

#include "engine/core/math.h"

namespace drive {

/// The milliseconds that one more blended, textured quad over a whole screen of this size takes on this machine: the
/// yardstick for frame times. It opens a window of its own, so no other may exist.
double MeasureLayerCost(engine::Size screen);

}  // namespace drive
