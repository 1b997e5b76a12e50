#include "game/components.h"

#include "game/director/eternal_manager.h"
#include "game/director/game_initial.h"

namespace Quorvel {

void RegisterDirectorComponents(Registry& registry) {
    registry.Add<EternalManager, GameInitial>();
}

}  // namespace Quorvel
