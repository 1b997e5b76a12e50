#include "game/components.h"

#include "game/effects/eternal_sound_group_creator.h"
#include "game/effects/qv_audio_manager.h"
#include "game/effects/sound_adapters.h"
#include "game/effects/stardust_sound.h"

namespace Quorvel {

void RegisterEffectComponents(Registry& registry) {
    registry.Add<QVAudioManager, StardustSound, SimpleSFXPlayer, SoundGroupProxy, PlaylistProxy, StopTargetPlaylist,
                 EternalSoundGroupCreator>();
}

}  // namespace Quorvel
