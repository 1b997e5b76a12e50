#pragma once

#include "engine/scene/registry.h"
#include "game/prelude.h"

namespace Quorvel {

// Each folder lists the component types that it offers to scene files, in its components.cpp.
void RegisterSaveComponents(Registry& registry);
void RegisterDirectorComponents(Registry& registry);
void RegisterStoryComponents(Registry& registry);
void RegisterLevelComponents(Registry& registry);
void RegisterDialogueUIComponents(Registry& registry);
void RegisterDeskComponents(Registry& registry);
void RegisterQuestUIComponents(Registry& registry);
void RegisterObservationComponents(Registry& registry);
void RegisterUIComponents(Registry& registry);
void RegisterPlatformComponents(Registry& registry);
void RegisterEffectComponents(Registry& registry);

}  // namespace Quorvel
