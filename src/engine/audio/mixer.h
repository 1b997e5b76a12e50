#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

/// Every sound is mixed on one of these. `Interface` alone plays on through the global pause.
enum class Bus { Music, Ambience, Effects, Interface };

inline constexpr std::size_t kBusCount = static_cast<std::size_t>(Bus::Interface) + 1;

/// What the mixer does to the sounds of one bus. Written `{decibels: -6, lowPass: 900}`; either may be left out.
struct BusMix {
    /// A low-pass filter with this cut-off, or a higher one, leaves the sound as it is.
    static constexpr float kOpen = 5000;

    static void Describe(Schema<BusMix>& schema);

    /// -80 is silence.
    void SetDecibels(float decibels);

    float gain = 1;
    float lowPass = kOpen;  ///< In hertz.
};

/// The asset data/Audio/Mixer.yaml.
struct MixerData {
    /// A volume that code sets by name, and the buses that obey it.
    struct Parameter {
        static void Describe(Schema<Parameter>& schema);

        std::string name;
        std::vector<Bus> buses;
    };

    /// A stored mix. Written as its name and, under their names, the buses that it changes.
    struct Snapshot {
        std::string name;
        std::array<BusMix, kBusCount> buses;
    };

    static void Describe(Schema<MixerData>& schema);

    std::vector<Parameter> parameters;
    std::vector<Snapshot> snapshots;
};

void Read(const Node& node, MixerData::Snapshot& snapshot, const ReadContext& context);

/// Gives each bus its gain and low-pass filter, out of the player's volumes and the snapshot in force.
/// It starts with every bus open and at full volume.
class Mixer : public Service<Mixer> {
public:
    Mixer();

    /// Sets an exposed volume, such as "SoundtrackVolume". -80 is silence. Both throw for an unknown name.
    void SetDecibels(std::string_view parameter, float decibels);
    float Decibels(std::string_view parameter) const;

    /// Moves from the present mix to a snapshot, in real time. Throws for an unknown name.
    void TransitionTo(std::string_view snapshot, float seconds);

    /// The snapshot that is in force or being moved to; empty before the first.
    std::string_view CurrentSnapshot() const { return _target.name; }
    bool HasSnapshot(std::string_view name) const;

    BusMix MixOf(Bus bus) const;
    void Advance(float seconds) { _elapsed = std::min(_elapsed + seconds, _duration); }

private:
    BusMix Blend(std::size_t bus) const;
    std::size_t IndexOf(std::string_view parameter) const;

    Asset<MixerData> _data;
    std::vector<float> _decibels;  ///< For each parameter.
    std::array<BusMix, kBusCount> _from;
    MixerData::Snapshot _target;
    float _elapsed = 0;
    float _duration = 0;
};

/// A field that names a snapshot of the mixer: `muteSnapshot: Mute`.
struct MixerSnapshot {
    void TransitionTo(float seconds) const { Mixer::Get().TransitionTo(name, seconds); }

    std::string name;
};

template <>
inline constexpr bool kRequiredField<MixerSnapshot> = true;

void Read(const Node& node, MixerSnapshot& value, const ReadContext& context);

}  // namespace engine
