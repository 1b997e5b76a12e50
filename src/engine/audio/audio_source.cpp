/*
 * Keeps at most one voice through a reference that goes empty when that voice ends or is stopped,
 * so the reference also tells whether there is anything to resume. Play starts or resumes the
 * voice, and LateUpdate copies the present volume and pitch onto it.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/voice.h"

namespace engine {

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Required("clip", &AudioSource::clip)
        .Field("bus", &AudioSource::bus)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("fadeOut", &AudioSource::fadeOut)
        .Field("loop", &AudioSource::loop)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Operation("Play", &AudioSource::Play)
        .Operation("Pause", &AudioSource::Pause)
        .Operation("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    if (!IsEnabled() || !GetObject().IsActive()) return;
    if (!_voice) _voice = &Audio::Get().StartVoice(*this, *clip, bus, loop);
    _voice->paused = false;
    // Without this a new voice would keep its own default volume and pitch until the next late
    // update.
    LateUpdate();
}

void AudioSource::Pause() {
    if (_voice) _voice->paused = true;
}

void AudioSource::Stop() {
    // The reference empties at once, so a Play during the fade starts a second voice.
    if (_voice) _voice->Stop(fadeOut);
}

bool AudioSource::IsPlaying() const {
    return _voice && !_voice->paused;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::LateUpdate() {
    if (!_voice) return;
    _voice->volume = volume;
    _voice->pitch = pitch;
}

}  // namespace engine
