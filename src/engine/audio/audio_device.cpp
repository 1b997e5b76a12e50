/*
 * Plays clips through OpenAL, on a sound card or into memory. AudioDevice owns the context and a
 * cache of decoded short clips, whose buffers many channels can share. An AudioChannel owns one
 * source, which either plays such a buffer or streams a long clip through a ring of its own
 * buffers. Run must be called regularly, since it both starts the source and refills the stream.
 */
#include "engine/audio/audio_device.h"

#include <array>

#include <fcntl.h>
#include <unistd.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float kLongestCachedClip = 10;

/// Together about two seconds of stereo: the longest frame that music plays through without a gap.
constexpr std::size_t kStreamBufferCount = 24;
// Counts both channels: 24 * 8192 / 2 is 98304 stereo frames, or 2.05 seconds at 48 kHz. Mono
// lasts twice as long.
constexpr std::size_t kStreamBufferSamples = 8192;

/// The system's sound libraries print a page of complaints about each output that they try and do not find.
class MutedStandardError {
public:
    // `_original` is initialized before this body runs, so the real stream is saved before it is
    // replaced. The change holds for the whole process, so other threads are muted too.
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStandardError() {
        dup2(_original, STDERR_FILENO);
        close(_original);
    }

private:
    const int _original = dup(STDERR_FILENO);
};

void Upload(ALuint buffer, const VorbisReader& reader, std::span<const std::int16_t> samples) {
    alBufferData(buffer, reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), reader.Rate());
}

/// OpenAL's low-pass filter is set by its gain at 5 kHz, and falls by 12 dB an octave on the way there.
float HighFrequencyGain(float lowPassHertz) {
    // Halving the cutoff quarters the gain, which is 12 dB: a cutoff at half of kOpen gives 0.25.
    const float openness = lowPassHertz / BusMix::kOpen;
    return std::min(openness * openness, 1.0f);
}

}  // namespace

/// The open device and its context.
struct AudioDevice::Handles {
    explicit Handles(bool loopback) {
        std::vector<ALCint> attributes{ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
        if (loopback) {
            attributes.insert(attributes.end(), {ALC_FREQUENCY, kLoopbackRate, ALC_FORMAT_CHANNELS_SOFT,
                                                 ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
        }
        // OpenAL reads the attributes as pairs up to a terminating zero.
        attributes.push_back(0);

        const MutedStandardError muted;
        device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (device) context = alcCreateContext(device, attributes.data());
        alcMakeContextCurrent(context);
    }

    ~Handles() {
        // A context must not be current when it is destroyed, and a device can be closed only
        // after its contexts are gone.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<AudioDevice> AudioDevice::Open(AudioOutput output) {
    if (output == AudioOutput::Silent) return nullptr;

    const bool loopback = output == AudioOutput::Loopback;
    auto handles = std::make_unique<Handles>(loopback);
    if (!handles->context) {
        LogWarning("there is no sound device, so the game is silent");
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(handles), loopback));
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles, bool loopback)
    : _handles(std::move(handles)), _loopback(loopback) {}

AudioDevice::~AudioDevice() {
    // This runs before `_handles` is destroyed, so the context still exists. OpenAL refuses to
    // delete a buffer that a source uses, so channels must go first; Audio ensures this by
    // declaring its voices after its device.
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
}

std::optional<unsigned> AudioDevice::Cache(const AudioClip& clip) {
    if (clip.Seconds() > kLongestCachedClip) return std::nullopt;
    // Clips are known by address, so a cached clip must stay where it is while the device lives.
    if (const auto found = _buffers.find(&clip); found != _buffers.end()) return found->second;

    VorbisReader reader(clip.File());
    std::vector<std::int16_t> samples(reader.Frames() * static_cast<std::size_t>(reader.Channels()));
    ALuint& buffer = _buffers[&clip];
    alGenBuffers(1, &buffer);
    Upload(buffer, reader, reader.Read(samples, false));
    return buffer;
}

std::span<const float> AudioDevice::Render(float seconds) {
    if (!_loopback) return {};

    // The fraction of a frame is carried over, so the mix does not drift from real time. At 1/64
    // second a call, 689.0625 frames are due: 689 are rendered, and every sixteenth call renders
    // 690.
    _framesDue += static_cast<double>(seconds) * kLoopbackRate;
    const int frames = static_cast<int>(_framesDue);
    _framesDue -= frames;
    _mix.resize(static_cast<std::size_t>(frames) * 2);
    if (frames > 0) alcRenderSamplesSOFT(_handles->device, _mix.data(), frames);
    return _mix;
}

AudioChannel::AudioChannel(AudioDevice& device, const AudioClip& clip, bool loop) : _loop(loop) {
    const std::optional<unsigned> cached = device.Cache(clip);
    if (!cached) _stream.emplace(clip.File());

    alGenSources(1, &_source);
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    // The resamplers are listed from the cheapest to the cleanest.
    alSourcei(_source, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
    alGenFilters(1, &_filter);
    alFilteri(_filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);

    if (cached) {
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(*cached));
        // Only a cached clip loops in OpenAL. A stream loops in its reader, since looping the
        // source would repeat the queued buffers.
        alSourcei(_source, AL_LOOPING, loop);
    } else {
        _streamBuffers.resize(kStreamBufferCount);
        alGenBuffers(kStreamBufferCount, _streamBuffers.data());
        // All buffers start out spare, so the first Feed can fill the whole queue before playback
        // begins.
        _spareBuffers = _streamBuffers;
    }
}

AudioChannel::~AudioChannel() {
    // The source goes first, because that releases its queued buffers for deletion. A cached
    // buffer is left to the device.
    alDeleteSources(1, &_source);
    alDeleteFilters(1, &_filter);
    alDeleteBuffers(static_cast<ALsizei>(_streamBuffers.size()), _streamBuffers.data());
}

void AudioChannel::Shape(float gain, float pitch, float lowPassHertz) {
    alSourcef(_source, AL_GAIN, std::max(gain, 0.0f));
    alSourcef(_source, AL_PITCH, pitch);
    alFilterf(_filter, AL_LOWPASS_GAINHF, HighFrequencyGain(lowPassHertz));
    // OpenAL copies a filter's settings when it is attached, so it must be attached again after
    // each change.
    alSourcei(_source, AL_DIRECT_FILTER, static_cast<ALint>(_filter));
}

void AudioChannel::Run() {
    // Read first: a stream that runs dry after it has been fed would otherwise replay its old buffers.
    const int state = Query(AL_SOURCE_STATE);
    if (_stream) Feed();

    // A stopped stream with buffers queued after feeding was starved and is restarted. With none
    // queued it has reached its end and stays stopped, as does a cached clip that has finished.
    const bool ranDry = state == AL_STOPPED && _stream && Query(AL_BUFFERS_QUEUED) > 0;
    if (state == AL_INITIAL || state == AL_PAUSED || ranDry) alSourcePlay(_source);
}

void AudioChannel::Halt() {
    // Pausing keeps the position, so the next Run resumes from there.
    alSourcePause(_source);
}

void AudioChannel::Feed() {
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        // OpenAL writes the name of the freed buffer straight into the new slot.
        alSourceUnqueueBuffers(_source, 1, &_spareBuffers.emplace_back());
    }
    while (!_spareBuffers.empty()) {
        std::array<std::int16_t, kStreamBufferSamples> room;
        const auto samples = _stream->Read(room, _loop);
        // No samples means that the clip has ended. The buffer stays spare, and what is already
        // queued plays out.
        if (samples.empty()) return;
        Upload(_spareBuffers.back(), *_stream, samples);
        alSourceQueueBuffers(_source, 1, &_spareBuffers.back());
        _spareBuffers.pop_back();
    }
}

int AudioChannel::Query(int property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
}

}  // namespace engine
