/*
 * Adds the component types of the effects folder to the registry that the caller passes in. A new
 * type has to be included above and named in one of these lists for this call to register it.
 */
#include "game/components.h"

#include "game/effects/antenna_light.h"
#include "game/effects/constant_impulse.h"
#include "game/effects/eternal_sound_group_creator.h"
#include "game/effects/glow_light_fader.h"
#include "game/effects/glow_light_sprite.h"
#include "game/effects/input_debug_display.h"
#include "game/effects/object_rotation.h"
#include "game/effects/object_scaler.h"
#include "game/effects/path_follow_glow.h"
#include "game/effects/path_line.h"
#include "game/effects/post_processing_setting_sync.h"
#include "game/effects/qv_audio_manager.h"
#include "game/effects/satellite_visual.h"
#include "game/effects/sound_adapters.h"
#include "game/effects/stardust_sound.h"
#include "game/effects/texture_scrolling.h"

namespace Quorvel {

void RegisterEffectComponents(Registry& registry) {
    // EternalSoundGroupCreator also needs a SoundGroupCreator on its object, a type that is not
    // added here.
    registry.Add<QVAudioManager, StardustSound, SimpleSFXPlayer, SoundGroupProxy, PlaylistProxy, StopTargetPlaylist,
                 EternalSoundGroupCreator>();
    // GlowLightFader needs a GlowLightSprite beside it, so these two types belong in the registry
    // together.
    registry.Add<GlowLightSprite, GlowLightFader, PathFollowGlow, PathLine, ObjectRotation, ObjectScaler,
                 MaterialOffseter, StarBackgroundQuad, SatelliteVisual, ConstantImpulse>();
    registry.Add<InputDebugDisplay>();
    registry.Add<AntennaLight, PostProcessingSettingSync>();
}

}  // namespace Quorvel
