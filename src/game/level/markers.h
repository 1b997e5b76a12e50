#pragma once

#include "game/prelude.h"

namespace Quorvel {

/// Marks the object that stands for a level as a whole.
class QVLevelDirector : public Component {};

/// Marks a place for the craft.
class TempPlayerPosition : public Component {};

}  // namespace Quorvel
