/*
 * Binds keyframe tracks to operations while a scene is read, then moves the playing clip along at
 * each update. An update sets the tracks before it raises events, so a handler finds the new
 * values in place. Events fall due in a window that opens where the last one closed, so none is
 * raised twice in a pass.
 */
#include "engine/tween/animation.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace engine {
namespace {

constexpr double kBeforeFirstCue = -1;

/// Makes the track if the operation takes one `Value`.
template <class Value>
bool TryBind(const OperationTarget& target, const Node& keys, Animation::Track& track) {
    const auto found = std::ranges::find_if(target.overloads, [](const TypeInfo::Operation* operation) {
        return operation->parameters.size() == 1 && *operation->parameters[0]->id == typeid(Value);
    });
    if (found == target.overloads.end()) return false;

    auto values = ReadAs<Keyframes<Value>>(keys);
    track.endTime = values.EndTime();
    // The setter owns its keys but only points at its target, so it does nothing once the owner is
    // gone.
    track.apply = [values = std::move(values), operation = *found, self = target.self,
                   owner = target.owner->GetLifetime()](float time) {
        const Value value = values.Evaluate(time);
        const void* const argument = &value;
        if (owner.IsAlive()) operation->call(self, &argument);
    };
    return true;
}

}  // namespace

void Read(const Node& node, Animation::Track& track, const ReadContext& context) {
    const Node& keys = node.At("keys");
    const auto entries = node.Entries();
    // The first entry is taken for the target below, so the order counts and a third entry is
    // refused.
    if (entries.size() != 2 || &keys != &entries[1]) node.Fail("expected \"Path: Type.field\" and then \"keys\"");

    const auto target = OperationTarget::Resolve(entries[0], context);
    // The first type that fits wins: a target with overloads for a number and a colour has its
    // keys read as numbers.
    const bool bound = TryBind<float>(target, keys, track) || TryBind<Vec2>(target, keys, track) ||
                       TryBind<Vec3>(target, keys, track) || TryBind<Color>(target, keys, track);
    if (!bound) entries[0].Fail("expected something that takes a number, a vector or a colour");
}

void Animation::Cue::Describe(Schema<Cue>& schema) {
    schema.Required("time", &Cue::time).Event("call", &Cue::call);
}

void Animation::Clip::Describe(Schema<Clip>& schema) {
    schema.Required("name", &Clip::name)
        .Field("loop", &Clip::loop)
        .Field("tracks", &Clip::tracks)
        .Field("events", &Clip::events);
}

float Animation::Clip::Length() const {
    float length = 0;
    for (const Track& track : tracks) length = std::max(length, track.endTime);
    for (const Cue& cue : events) length = std::max(length, cue.time);
    return length;
}

void Animation::Describe(Schema<Animation>& schema) {
    schema.Required("clips", &Animation::clips)
        .Field("playOnEnable", &Animation::playOnEnable)
        .Field("realTime", &Animation::realTime)
        .Operation("Play", &Animation::Play)
        .Operation("Stop", &Animation::Stop);
}

void Animation::Play(std::string_view clipName) {
    const auto clip = std::ranges::find(clips, clipName, &Clip::name);
    if (clip == clips.end()) throw Error("{} has no clip \"{}\"", GetObject().Path(), clipName);

    ++_playCount;
    // This points into `clips`, which must not grow or shrink while a clip plays.
    _clip = &*clip;
    _time = 0;
    // Below zero, so that the first update raises an event at time 0.
    _cuedUpTo = kBeforeFirstCue;
    ApplyTracks(0);
}

void Animation::Stop() {
    ++_playCount;
    _clip = nullptr;
}

void Animation::OnEnable() {
    if (!playOnEnable.empty()) Play(playOnEnable);
}

void Animation::Update() {
    if (!_clip) return;
    Clip& clip = *_clip;

    _time += realTime ? Clock::Get().RealDelta() : Clock::Get().Delta();
    const double after = std::exchange(_cuedUpTo, _time + Clock::kTolerance);
    const double upTo = _cuedUpTo;
    const float length = clip.Length();
    ApplyTracks(upTo >= length ? length : static_cast<float>(_time));

    if (upTo >= length && clip.loop) {
        // In a clip 1.2 long, an `upTo` of 1.3 shows the values at 1.2 now and goes on from 0.1;
        // events before that wait for the next update. With a length of 0, fmod would give NaN.
        _time = length > 0 ? std::fmod(upTo, length) : 0;
        _cuedUpTo = kBeforeFirstCue;
    } else if (upTo >= length) {
        // Cleared before the events are raised, or a clip that the last event plays would be
        // dropped at once.
        _clip = nullptr;
    }

    // An event may play another clip or destroy the object; what remains of this clip is then dropped.
    const int playCount = _playCount;
    for (Cue& cue : clip.events) {
        if (cue.time > after && cue.time <= upTo) cue.call.Raise();
        if (playCount != _playCount || !IsAlive()) break;
    }
}

void Animation::ApplyTracks(float time) const {
    for (const Track& track : _clip->tracks) track.apply(time);
}

}  // namespace engine
