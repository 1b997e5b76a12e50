#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/vorbis_reader.h"

namespace engine {

/// The open OpenAL device, with the short clips that it holds decoded.
class AudioDevice {
public:
    /// Null for `Silent`, and, with a warning, when the output cannot be opened.
    static std::unique_ptr<AudioDevice> Open(AudioOutput output);
    ~AudioDevice();

    /// Decodes a short clip, unless that has been done, and gives its buffer. A long one is streamed, and has none.
    std::optional<unsigned> Cache(const AudioClip& clip);

    /// Mixes the next stretch of a loopback device: left, right, left... A sound card gives nothing.
    std::span<const float> Render(float seconds);

private:
    struct Handles;

    AudioDevice(std::unique_ptr<Handles> handles, bool loopback);

    std::unique_ptr<Handles> _handles;
    std::map<const AudioClip*, unsigned> _buffers;
    std::vector<float> _mix;
    double _framesDue = 0;
    bool _loopback;
};

/// One clip on its way to the device.
class AudioChannel {
public:
    AudioChannel(AudioDevice& device, const AudioClip& clip, bool loop);
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    /// The device glides to a new gain over its next block of samples.
    void Shape(float gain, float pitch, float lowPassHertz);

    /// Once a frame, to start the clip, resume it, and keep a stream fed.
    void Run();
    void Halt();

private:
    void Feed();
    int Query(int property) const;

    std::optional<VorbisReader> _stream;
    std::vector<unsigned> _spareBuffers;
    std::vector<unsigned> _streamBuffers;
    unsigned _source = 0;
    unsigned _filter = 0;
    bool _loop;
};

}  // namespace engine
