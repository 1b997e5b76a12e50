/*
 * Works out the gain and low-pass cut-off of a bus from two layers: a blend between snapshots,
 * timed by Advance, and named volumes in decibels. MixOf multiplies the named gains onto the
 * blend, so a change of snapshot leaves those volumes alone. A parameter has the same index in the
 * loaded data and in _decibels.
 */
#include "engine/audio/mixer.h"

namespace engine {
namespace {

constexpr float kSilentDecibels = -80;

float GainOf(float decibels) {
    // Twenty decibels are a factor of ten: -20 gives 0.1 and 0 gives 1. At -80 the power would
    // still leave 0.0001, so silence is made exact.
    return decibels <= kSilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

}  // namespace

void BusMix::Describe(Schema<BusMix>& schema) {
    schema.Field("decibels", &BusMix::SetDecibels).Field("lowPass", &BusMix::lowPass);
}

void BusMix::SetDecibels(float decibels) {
    gain = GainOf(decibels);
}

void MixerData::Parameter::Describe(Schema<Parameter>& schema) {
    schema.Required("name", &Parameter::name).Required("buses", &Parameter::buses);
}

void MixerData::Describe(Schema<MixerData>& schema) {
    schema.Field("parameters", &MixerData::parameters).Field("snapshots", &MixerData::snapshots);
}

void Read(const Node& node, MixerData::Snapshot& snapshot, const ReadContext& context) {
    snapshot.name = node.At("name").Text();
    const auto& busNames = kEnumNames<Bus>;
    for (const Node& entry : node.Entries()) {
        if (entry.Key() == "name") continue;
        // For an unknown key the index is the length of the name list, which must be caught before
        // it reaches the array.
        const auto bus = static_cast<std::size_t>(std::ranges::find(busNames, entry.Key()) - busNames.begin());
        if (bus >= kBusCount) entry.Fail("there is no bus \"{}\"", entry.Key());
        Read(entry, snapshot.buses[bus], context);
    }
}

// Parameters start at 0 decibels, which is a gain of 1.
Mixer::Mixer() : _data(Assets::Get().Load<MixerData>("Audio/Mixer")), _decibels(_data->parameters.size()) {}

void Mixer::SetDecibels(std::string_view parameter, float decibels) {
    _decibels[IndexOf(parameter)] = decibels;
}

float Mixer::Decibels(std::string_view parameter) const {
    return _decibels[IndexOf(parameter)];
}

void Mixer::TransitionTo(std::string_view snapshot, float seconds) {
    const auto found = std::ranges::find(_data->snapshots, snapshot, &MixerData::Snapshot::name);
    if (found == _data->snapshots.end()) throw Error("the mixer has no snapshot \"{}\"", snapshot);

    // Blend reads the target and both times, so the present mix must be taken before they change.
    // A transition that is cut short goes on from where it had got to.
    for (std::size_t bus = 0; bus < kBusCount; ++bus) _from[bus] = Blend(bus);
    _target = *found;
    _elapsed = 0;
    _duration = seconds;
}

bool Mixer::HasSnapshot(std::string_view name) const {
    return std::ranges::count(_data->snapshots, name, &MixerData::Snapshot::name) > 0;
}

BusMix Mixer::MixOf(Bus bus) const {
    BusMix mix = Blend(static_cast<std::size_t>(bus));
    for (std::size_t i = 0; i < _decibels.size(); ++i) {
        // Parameters that share a bus multiply: two at -20 decibels give 0.1 * 0.1 = 0.01.
        if (std::ranges::count(_data->parameters[i].buses, bus) > 0) mix.gain *= GainOf(_decibels[i]);
    }
    return mix;
}

BusMix Mixer::Blend(std::size_t bus) const {
    const BusMix& from = _from[bus];
    const BusMix& to = _target.buses[bus];
    // This also keeps a duration of 0 out of the division below.
    if (_elapsed >= _duration) return to;

    const float t = _elapsed / _duration;
    return {Lerp(from.gain, to.gain, t), Lerp(from.lowPass, to.lowPass, t)};
}

std::size_t Mixer::IndexOf(std::string_view parameter) const {
    const auto found = std::ranges::find(_data->parameters, parameter, &MixerData::Parameter::name);
    if (found == _data->parameters.end()) throw Error("the mixer has no parameter \"{}\"", parameter);
    return static_cast<std::size_t>(found - _data->parameters.begin());
}

void Read(const Node& node, MixerSnapshot& value, const ReadContext&) {
    value.name = node.Text();
    if (!Mixer::Get().HasSnapshot(value.name)) node.Fail("the mixer has no snapshot \"{}\"", value.name);
}

}  // namespace engine
