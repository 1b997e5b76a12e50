#pragma once

#include "game/prelude.h"

namespace Quorvel {

/// The menu that any scene can open.
class PauseMenu : public Behaviour {
public:
    /// Raised when the menu opens, and when it has closed. Each `OnPause` is followed by exactly one `OnUnpause`.
    static inline Event<> OnPause;
    static inline Event<> OnUnpause;
};

}  // namespace Quorvel
