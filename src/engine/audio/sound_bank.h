#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace engine {

/// A sound that the game plays by name. Each play takes one of its clips.
struct SoundGroup {
    static void Describe(Schema<SoundGroup>& schema);

    std::string name;
    std::vector<Asset<AudioClip>> clips;
    float volume = 1;
    float pitchJitter = 0;  ///< Each play is up to this fraction higher or lower.
    bool loop = false;
    Bus bus = Bus::Effects;
};

/// A data asset that lists sound groups. The groups of every bank in data/Audio are known by name from the start.
struct SoundBank {
    static void Describe(Schema<SoundBank>& schema);

    std::vector<SoundGroup> groups;
};

/// Makes the groups of a bank ready ahead of need. A group that was not created decodes a clip at its first play,
/// which is fine in a menu and a stutter in flight.
///
///     SoundGroupCreator: {bank: Audio/LevelSounds}
class SoundGroupCreator : public Component {
public:
    static void Describe(Schema<SoundGroupCreator>& schema);

    void CreateGroups() const;

    Asset<SoundBank> bank;
};

}  // namespace engine
