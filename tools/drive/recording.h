#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

namespace drive {

/// Writes the game's mix to a 16-bit stereo WAV file. Throws when the file cannot be written.
class Recording {
public:
    explicit Recording(std::filesystem::path file);

    /// Left, right, left... in -1..1.
    void Add(std::span<const float> samples);

    /// Enters the length in the header.
    void Finish();

private:
    void WriteHeader();

    std::filesystem::path _path;
    std::ofstream _file;
    std::uint32_t _sampleBytes = 0;
};

}  // namespace drive
