/*
 * Publishes itself as the shared instance and outlives scene loads.
 */
#include "game/director/eternal_manager.h"

#include "engine/scene/scenes.h"

namespace Quorvel {

void EternalManager::Awake() {
    *Initialized = true;
    Instance = this;
    Scenes::Get().KeepAcrossLoads(GetObject());
}

}  // namespace Quorvel
