#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/ref.h"

namespace engine {

class AudioChannel;
class AudioDevice;

/// One playing of a clip. It keeps its own time, so it starts and ends alike with a device and without one.
/// References to it go empty when it ends or is stopped.
class Voice final : public Tracked {
public:
    /// A loop ends with its owner. A sound that plays once rings out, unless it is paused by then.
    Voice(const Tracked& owner, const AudioClip& clip, Bus bus, bool loop, AudioDevice* device);
    ~Voice();

    void Stop(float fadeSeconds = 0);

    void Advance(float seconds, bool globalPause);
    bool HasDiedAway() const;

    float volume = 1;
    float pitch = 1;
    bool paused = false;

private:
    /// Cutting a wave off clicks, so a voice runs at zero gain for this long before it halts.
    static constexpr float kQuietSeconds = 0.05f;

    Lifetime _owner;
    std::unique_ptr<AudioChannel> _channel;
    Bus _bus;
    bool _loop;
    float _secondsLeft;
    float _fade = 1;
    float _fadeSpeed = 0;
    float _quietFor = kQuietSeconds;
};

}  // namespace engine
