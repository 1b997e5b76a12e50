#include "game/components.h"

#include "game/level/collider_2d_event.h"
#include "game/level/dissolve_cloud.h"
#include "game/level/markers.h"
#include "game/level/moving_cloud.h"
#include "game/level/qv_level_timer.h"
#include "game/level/qv_stardust_manager.h"
#include "game/level/qv_time_manager.h"

namespace Quorvel {

void RegisterLevelComponents(Registry& registry) {
    registry.Add<QVTimeManager, QVLevelTimer>();
    registry.Add<QVStardustManager, Collider2DEvent>();
    registry.Add<MovingCloud, DissolveCloud>();
    registry.Add<QVLevelDirector, TempPlayerPosition>();
}

}  // namespace Quorvel
