/*
 * Indexes the sound groups of all banks by name, and turns a request to play one into a voice.
 * Play makes room, picks a clip, starts the voice and records it in `_sounds`, which only refers
 * to voices; `_voices` owns them. Advance then moves the voices on, renders, and discards those
 * that have died away.
 */
#include "engine/audio/audio.h"

#include "engine/assets/content.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/sound_bank.h"
#include "engine/audio/voice.h"

namespace engine {

void Read(const Node& node, SoundName& value, const ReadContext& context) {
    Read(node, value.name, context);
    // Checked while content is read, so an unknown name is reported at its node and not at the
    // first play.
    if (!value.name.empty() && !Audio::Get().HasGroup(value)) node.Fail("there is no sound group \"{}\"", value.name);
}

Audio::Audio(AudioOutput output) : _device(AudioDevice::Open(output)) {
    for (const std::string& file : Content::Get().List("data/Audio", ".yaml")) AddBank("Audio/" + file);
}

Audio::~Audio() = default;

void Audio::AddBank(const std::string& key) {
    const Node* bank = Content::Get().Document("data/" + key).Find(TypeName<SoundBank>());
    if (!bank) return;

    const std::vector<SoundGroup>& groups = Assets::Get().Load<SoundBank>(key)->groups;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const SoundGroup& group = groups[i];
        // Groups and nodes are matched by index, which relies on the bank keeping the order of the
        // file.
        const Node& place = bank->At("groups").Items()[i];
        if (group.clips.empty()) place.Fail("expected at least one clip");
        // The map holds a pointer to the group and, when `name` is a string, a view of its
        // characters, so the bank must stay loaded and unmoved.
        if (!_groups.emplace(group.name, Group{&group}).second) place.Fail("a second group \"{}\"", group.name);
    }
}

void Audio::Play(const Tracked* owner, std::string_view name, float volume, float pitch) {
    if (name.empty()) return;
    Group& group = GroupNamed(name);
    const SoundGroup& data = *group.data;
    // Done before the new voice exists, so that the new voice cannot be the one stopped.
    MakeRoomFor(group);

    Voice& voice = StartVoice(*owner, PickClip(group), data.bus, data.loop);
    voice.volume = volume * data.volume;
    // A jitter of 0.1 scales the pitch by a factor between 0.9 and 1.1.
    voice.pitch = pitch * (1 + _variety.Range(-data.pitchJitter, data.pitchJitter));
    _sounds.push_back({&voice, &group});
}

void Audio::StopAll(std::string_view name, float fadeSeconds) {
    if (name.empty()) return;
    const Group& group = GroupNamed(name);
    for (const Sound& sound : _sounds) {
        if (sound.voice && sound.group == &group) sound.voice->Stop(fadeSeconds);
    }
}

int Audio::CountPlaying(std::string_view name) const {
    const auto counts = [name](const Sound& sound) { return sound.voice && sound.group->data->name == name; };
    return static_cast<int>(std::ranges::count_if(_sounds, counts));
}

void Audio::CreateGroup(std::string_view name) {
    Group& group = GroupNamed(name);
    // Set even without a device, so IsCreated answers the same when the game is silent.
    group.created = true;
    if (!_device) return;
    for (const Asset<AudioClip>& clip : group.data->clips) _device->Cache(*clip);
}

bool Audio::IsCreated(std::string_view name) const {
    return HasGroup(name) && _groups.at(name).created;
}

Voice& Audio::StartVoice(const Tracked& owner, const AudioClip& clip, Bus bus, bool loop) {
    // Each voice has its own allocation, so the returned reference survives growth of the vector.
    return *_voices.emplace_back(std::make_unique<Voice>(owner, clip, bus, loop, _device.get()));
}

void Audio::Advance(float realSeconds) {
    Mixer::Get().Advance(realSeconds);
    for (const auto& voice : _voices) voice->Advance(realSeconds, paused);
    if (_device) _samples = _device->Render(realSeconds);
    std::erase_if(_voices, [](const auto& voice) { return voice->HasDiedAway(); });
}

Audio::Group& Audio::GroupNamed(std::string_view name) {
    const auto found = _groups.find(name);
    if (found == _groups.end()) throw Error("there is no sound group \"{}\"", name);
    return found->second;
}

/// Any clip but the one that was heard last.
const AudioClip& Audio::PickClip(Group& group) {
    const int count = static_cast<int>(group.data->clips.size());
    // Adds at least 1 and at most count - 1, so the sum never wraps back to the same clip. With 3
    // clips and the last at 1, the choice is 2 or 0.
    if (count > 1) group.lastClip = (group.lastClip + 1 + _variety.Index(count - 1)) % count;
    return *group.data->clips[static_cast<std::size_t>(group.lastClip)];
}

void Audio::MakeRoomFor(const Group& group) {
    // Ended sounds go first, so that the size below counts live ones and `oldest->voice` can be
    // followed.
    std::erase_if(_sounds, [](const Sound& sound) { return !sound.voice; });

    auto oldest = _sounds.end();
    // Entries are in starting order, so the first match is the oldest. With 8 sounds of a group
    // playing, the ninth stops the first. If the overall limit is reached and every sound loops,
    // none is stopped.
    if (CountPlaying(group.data->name) >= kVoicesPerGroup) {
        oldest = std::ranges::find(_sounds, &group, &Sound::group);
    } else if (std::ssize(_sounds) >= kGroupVoices) {
        oldest = std::ranges::find_if(_sounds, [](const Sound& sound) { return !sound.group->data->loop; });
    }
    if (oldest != _sounds.end()) oldest->voice->Stop();
}

}  // namespace engine
