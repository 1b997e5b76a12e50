/*
 * Adds the level's component types to a registry, grouped loosely by role, through a single
 * function. Types that declare a need for one another, such as IntelCheckpoint and Checkpoint, are
 * both in the lists.
 */
#include "game/components.h"

#include "game/level/checkpoint.h"
#include "game/level/collectable.h"
#include "game/level/collider_2d_event.h"
#include "game/level/dissolve_cloud.h"
#include "game/level/intel_checkpoint.h"
#include "game/level/level_buses.h"
#include "game/level/markers.h"
#include "game/level/moving_cloud.h"
#include "game/level/player_follow_camera.h"
#include "game/level/qv_effect_system.h"
#include "game/level/qv_level_timer.h"
#include "game/level/qv_moon_dynamic_difficulty.h"
#include "game/level/qv_player_controller.h"
#include "game/level/qv_player_life.h"
#include "game/level/qv_player_sound.h"
#include "game/level/qv_stardust_manager.h"
#include "game/level/qv_time_manager.h"
#include "game/level/satellite_npc.h"
#include "game/level/star_bridge.h"
#include "game/level/star_bridge_activation.h"
#include "game/level/star_bridge_sprite.h"
#include "game/level/stardust_path.h"
#include "game/level/virtual_joystick.h"
#include "game/level/world_boundary.h"

namespace Quorvel {

void RegisterLevelComponents(Registry& registry) {
    // QVPlayerCloudKill has no header of its own name above, and neither have CollectableStardust
    // and WorldConfinerSetter further down. They come in through the other includes, so removing
    // one that looks unused can break this list.
    registry
        .Add<QVPlayerController, QVPlayerLife, QVPlayerCloudKill, QVPlayerSound, PlayerFollowCamera, VirtualJoystick>();
    registry.Add<QVTimeManager, QVLevelTimer, QVMoonDynamicDifficulty, Checkpoint, IntelCheckpoint>();
    registry.Add<QVStardustManager, Collectable, CollectableStardust, StardustPath, Collider2DEvent>();
    registry.Add<StarBridge, StarBridgeActivation, StarBridgeSprite, SatelliteNPC>();
    registry.Add<MovingCloud, DissolveCloud, WorldBoundary, WorldConfinerSetter>();
    // The three buses and the two marker types from markers.h are components like the rest, and
    // are registered the same way.
    registry.Add<QVEffectSystem, QVPlayerBus, QVEffectBus, QVStatisticsBus, QVLevelDirector, TempPlayerPosition>();
}

}  // namespace Quorvel
