#pragma once

#include "engine/assets/asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/tween/behaviour.h"

namespace engine {

class Voice;

/// Plays one clip, at a volume and pitch that may change at any time. It stops when it is disabled or destroyed.
///
///     AudioSource: {clip: loops/engine, loop: true, volume: 0.5, pitch: 1, bus: Effects, playOnEnable: false}
class AudioSource : public Behaviour {
public:
    static void Describe(Schema<AudioSource>& schema);

    /// Goes on after a pause, or else starts the clip. Nothing happens while it is playing or switched off.
    void Play();
    void Pause();
    void Stop();

    /// False while paused by `Pause`; the global pause does not count.
    bool IsPlaying() const;

    Asset<AudioClip> clip;
    Bus bus = Bus::Effects;
    float volume = 1;
    float pitch = 1;
    float fadeOut = 0;  ///< Seconds in which the sound dies away once it is stopped.
    bool loop = false;
    bool playOnEnable = false;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    void LateUpdate() override;

    Ref<Voice> _voice;
};

}  // namespace engine
