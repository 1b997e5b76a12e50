/*
 * Plays one clip on its own clock, with or without a device channel. Stop empties the references
 * at once, while Advance carries on through the fade and a short quiet stretch before it halts the
 * channel.
 */
#include "engine/audio/voice.h"

#include "engine/audio/audio_device.h"

namespace engine {
namespace {

constexpr float kLowestPitch = 0.05f;

}  // namespace

Voice::Voice(const Tracked& owner, const AudioClip& clip, Bus bus, bool loop, AudioDevice* device)
    : _owner(owner.GetLifetime()), _bus(bus), _loop(loop), _secondsLeft(clip.Seconds()) {
    if (device) _channel = std::make_unique<AudioChannel>(*device, clip, loop);
}

Voice::~Voice() = default;

void Voice::Stop(float fadeSeconds) {
    Expire();
    if (fadeSeconds > 0) {
        _fadeSpeed = 1 / fadeSeconds;
    } else {
        _fade = 0;
    }
}

void Voice::Advance(float seconds, bool globalPause) {
    const bool held = paused || (globalPause && _bus != Bus::Interface);
    // A loop that was already stopped is no longer alive and is left out here, since another Stop
    // without a fade would cut its fade short.
    const bool abandoned = !_owner.IsAlive() && (held || (_loop && IsAlive()));
    if (abandoned || (!_loop && _secondsLeft <= 0)) Stop();

    _fade = std::max(_fade - _fadeSpeed * seconds, 0.0f);
    const bool audible = !held && _fade > 0;
    // The floor keeps time moving at a pitch of 0: a clip of one second then ends after 20.
    const float speed = std::max(pitch, kLowestPitch);
    if (!audible && _quietFor >= kQuietSeconds) {
        if (_channel) _channel->Halt();
        // Leaving here also holds _secondsLeft, so a long pause does not use up the clip.
        return;
    }

    _quietFor = audible ? 0 : _quietFor + seconds;
    _secondsLeft -= speed * seconds;
    if (_channel) {
        const BusMix mix = Mixer::Get().MixOf(_bus);
        _channel->Shape(audible ? volume * _fade * mix.gain : 0, speed, mix.lowPass);
        _channel->Run();
    }
}

bool Voice::HasDiedAway() const {
    return _fade == 0 && _quietFor >= kQuietSeconds;
}

}  // namespace engine
