#pragma once

#include "drive/session.h"

namespace drive {

/// Taps, drags, holds and adds a second finger at random for that long, mostly on what can be pressed.
/// The game is not let quit meanwhile.
void RunMonkey(Session& session, float seconds);

}  // namespace drive
