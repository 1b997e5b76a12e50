/*
 * Streams samples into a WAV file whose length is unknown until the end. The constructor writes a
 * header for zero bytes, Add appends samples and counts them, and Finish writes the header again
 * over the first.
 */
#include "drive/recording.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/audio_output.h"
#include "engine/core/error.h"

namespace drive {
namespace {

using Sample = std::int16_t;

constexpr int kChannels = 2;
constexpr int kFrameBytes = kChannels * sizeof(Sample);
constexpr int kPlainPcm = 1;
constexpr int kFormatBytes = 16;
// "WAVE" takes 4 bytes, the format chunk 8 + 16 and the head of the data chunk 8.
constexpr int kHeaderBytesAfterLength = 36;

template <class Integer>
void PutLittleEndian(std::ostream& file, Integer value) {
    // Shifting puts the lowest byte first, whatever the byte order of the machine.
    for (std::size_t byte = 0; byte < sizeof value; ++byte) file.put(static_cast<char>(value >> (8 * byte)));
}

}  // namespace

Recording::Recording(std::filesystem::path file) : _path(std::move(file)), _file(_path, std::ios::binary) {
    WriteHeader();
}

void Recording::Add(std::span<const float> samples) {
    for (const float sample : samples) {
        // Without the clamp a loud sample would overflow 16 bits; 1.5 becomes 32767.
        PutLittleEndian<Sample>(_file,
                                std::lrint(std::clamp(sample, -1.0f, 1.0f) * std::numeric_limits<Sample>::max()));
    }
    _sampleBytes += samples.size() * sizeof(Sample);
}

void Recording::Finish() {
    _file.seekp(0);
    WriteHeader();
}

void Recording::WriteHeader() {
    _file << "RIFF";
    PutLittleEndian<std::uint32_t>(_file, kHeaderBytesAfterLength + _sampleBytes);
    _file << "WAVEfmt ";
    PutLittleEndian<std::uint32_t>(_file, kFormatBytes);
    PutLittleEndian<std::uint16_t>(_file, kPlainPcm);
    PutLittleEndian<std::uint16_t>(_file, kChannels);
    PutLittleEndian<std::uint32_t>(_file, engine::kLoopbackRate);
    PutLittleEndian<std::uint32_t>(_file, engine::kLoopbackRate * kFrameBytes);
    PutLittleEndian<std::uint16_t>(_file, kFrameBytes);
    PutLittleEndian<std::uint16_t>(_file, 8 * sizeof(Sample));
    _file << "data";
    PutLittleEndian<std::uint32_t>(_file, _sampleBytes);
    // A stream keeps its failed state, so this also catches a failed opening or an earlier failed
    // write.
    if (!_file.flush()) throw engine::Error("cannot write {}", _path.string());
}

}  // namespace drive
