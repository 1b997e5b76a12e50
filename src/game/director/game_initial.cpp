/*
 * Loads the persistent scene beside the boot scene and, one frame later, loads the title menu.
 */
#include "game/director/game_initial.h"

#include "engine/scene/scenes.h"

namespace Quorvel {

void GameInitial::Start() {
    StartRoutine(Boot());
}

Routine GameInitial::Boot() {
    Scenes::Get().Load(this, "EternalScene", LoadMode::Additive);
    co_await NextFrame();
    Scenes::Get().Load(this, "TitleMenu");
}

}  // namespace Quorvel
