#pragma once

#include <vector>

#include "drive/session.h"
#include "drive/target.h"

namespace drive {

/// Taps, drags, holds and adds a second finger at random for that long, mostly on what can be pressed.
/// It seldom presses what it is told to spare. The game is not let quit meanwhile.
void RunMonkey(Session& session, float seconds, std::vector<Target> spared = {});

}  // namespace drive
