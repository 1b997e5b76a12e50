/*
 * Turns an asset key into the path of its file, and measures the clip's length on first request,
 * keeping it for later calls.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/content.h"
#include "engine/audio/vorbis_reader.h"

namespace engine {

AudioClip AudioClip::Load(std::string_view key) {
    return AudioClip(Content::Get().Locate(fmt::format("audio/{}.ogg", key)));
}

float AudioClip::Seconds() const {
    if (!_seconds) {
        const VorbisReader reader(_file);
        _seconds = static_cast<float>(reader.Frames()) / static_cast<float>(reader.Rate());
    }
    return *_seconds;
}

}  // namespace engine
