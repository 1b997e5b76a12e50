#pragma once

// What nearly every game class starts from.

#include "engine/assets/asset.h"
#include "engine/core/log.h"
#include "engine/tween/behaviour.h"

namespace Quorvel {
using namespace engine;
}  // namespace Quorvel
