#include "app/setup.h"

#include "game/components.h"

namespace Quorvel {

void RegisterComponents() {
    Registry& registry = Registry::Get();
    RegisterSaveComponents(registry);
    RegisterDirectorComponents(registry);
    RegisterStoryComponents(registry);
    RegisterLevelComponents(registry);
    RegisterDialogueUIComponents(registry);
    RegisterDeskComponents(registry);
    RegisterQuestUIComponents(registry);
    RegisterObservationComponents(registry);
    RegisterUIComponents(registry);
    RegisterPlatformComponents(registry);
    RegisterEffectComponents(registry);
}

}  // namespace Quorvel
