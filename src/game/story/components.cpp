#include "game/components.h"

#include "game/story/dynamic_text_manager.h"
#include "game/story/story_manager.h"

namespace Quorvel {

void RegisterStoryComponents(Registry& registry) {
    registry.Add<DynamicTextManager, StoryManager>();
}

}  // namespace Quorvel
