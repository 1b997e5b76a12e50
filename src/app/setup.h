#pragma once

namespace Quorvel {

/// Makes the game's component types known to the running engine.
void RegisterComponents();

}  // namespace Quorvel
