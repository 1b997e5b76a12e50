#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace engine {

/// Decodes an Ogg Vorbis file into interleaved 16-bit samples.
class VorbisReader {
public:
    /// Throws unless the file holds mono or stereo sound.
    explicit VorbisReader(const std::filesystem::path& file);

    int Channels() const;
    int Rate() const;
    std::size_t Frames() const;

    /// Fills `samples`, and returns the part that was filled: all of it, unless the file has ended.
    /// With `wrap` the file's start follows its end.
    std::span<std::int16_t> Read(std::span<std::int16_t> samples, bool wrap);

private:
    struct Close {
        void operator()(OggVorbis_File* file) const;
    };

    std::unique_ptr<OggVorbis_File, Close> _file;
};

}  // namespace engine
