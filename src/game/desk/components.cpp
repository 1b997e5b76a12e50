#include "game/components.h"

#include "game/desk/trailer_director.h"
#include "game/desk/trailer_scenery.h"

namespace Quorvel {

void RegisterDeskComponents(Registry& registry) {
    registry.Add<TrailerDirector, TrailerSelectButton, TrailerItemList, TrailerContentSetter>();
    registry.Add<TrailerScroll, TrailerScrollTips, TrailerSceneItem, TrailerLine>();
}

}  // namespace Quorvel
