#pragma once

#include "game/prelude.h"

namespace Quorvel {

/// The boot scene's only job: brings up the persistent scene, and then the title menu.
class GameInitial : public Component {
private:
    void Start() override;
    Routine Boot();
};

}  // namespace Quorvel
