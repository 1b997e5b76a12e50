#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/read.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/mixer.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"

namespace engine {

class AudioClip;
class AudioDevice;
class Voice;
struct SoundGroup;

/// A field that names a sound group, or is empty for no sound: `dieSound: Death`.
struct SoundName {
    operator std::string_view() const { return name; }

    std::string name;
};

void Read(const Node& node, SoundName& value, const ReadContext& context);

/// Plays the game's sound groups, and runs every voice, in real time.
/// An empty group name does nothing; an unknown one throws.
class Audio : public Service<Audio> {
public:
    /// Beyond these, the oldest sound that does not loop makes way.
    static constexpr int kVoicesPerGroup = 8;
    static constexpr int kGroupVoices = 32;

    explicit Audio(AudioOutput output);
    ~Audio();

    /// `Audio::Get().Play(this, dieSound)`. A group that loops plays until it is stopped or `owner` is destroyed;
    /// any other rings out, also into the next scene.
    void Play(const Tracked* owner, std::string_view group, float volume = 1, float pitch = 1);

    /// Stops all that the group is playing, after a fade if one is given. A later play is not touched by the fade.
    void StopAll(std::string_view group, float fadeSeconds = 0);

    /// How many of the group's sounds have been started and have not ended or been stopped.
    int CountPlaying(std::string_view group) const;

    bool HasGroup(std::string_view group) const { return _groups.contains(group); }

    /// Decodes the group's clips now, and not at its first play.
    void CreateGroup(std::string_view group);
    bool IsCreated(std::string_view group) const;

    /// The global pause. It holds every sound, also one that starts meanwhile, except those of the `Interface` bus.
    bool paused = false;

    /// With `AudioOutput::Loopback`, the mix of the last frame at `kLoopbackRate`: left, right, left...
    std::span<const float> Samples() const { return _samples; }

    /// For components that play a clip of their own.
    Voice& StartVoice(const Tracked& owner, const AudioClip& clip, Bus bus, bool loop);

    void Advance(float realSeconds);

private:
    struct Group {
        const SoundGroup* data;
        int lastClip = 0;
        bool created = false;
    };

    struct Sound {
        Ref<Voice> voice;
        const Group* group;
    };

    void AddBank(const std::string& key);
    Group& GroupNamed(std::string_view name);
    const AudioClip& PickClip(Group& group);
    void MakeRoomFor(const Group& group);

    std::unique_ptr<AudioDevice> _device;
    std::map<std::string_view, Group> _groups;
    std::vector<std::unique_ptr<Voice>> _voices;
    std::vector<Sound> _sounds;  ///< The voices that groups play, oldest first.
    std::span<const float> _samples;
    RandomStream _variety;  ///< Apart from the game's chance, so that adding a sound changes nothing else.
};

}  // namespace engine
