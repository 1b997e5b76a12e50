#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {

/// A mono or stereo Ogg Vorbis file. The key "music/desk" is audio/music/desk.ogg.
class AudioClip {
public:
    static AudioClip Load(std::string_view key);

    const std::filesystem::path& File() const { return _file; }

    /// The file is first opened for this. Throws when it is damaged.
    float Seconds() const;

private:
    explicit AudioClip(std::filesystem::path file) : _file(std::move(file)) {}

    std::filesystem::path _file;
    mutable std::optional<float> _seconds;
};

}  // namespace engine
