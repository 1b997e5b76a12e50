/*
 * Decodes an Ogg Vorbis file through libvorbisfile, piece by piece. The constructor opens and
 * checks the file, and Read loops because a single ov_read may give far less than was asked for.
 */
#include "engine/audio/vorbis_reader.h"

#include <bit>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/core/error.h"

namespace engine {

void VorbisReader::Close::operator()(OggVorbis_File* file) const {
    ov_clear(file);
    delete file;
}

VorbisReader::VorbisReader(const std::filesystem::path& file) : _file(new OggVorbis_File{}) {
    // The order matters, as the later checks need an open file. ov_pcm_total is negative for a
    // stream that cannot seek, so that is refused too.
    if (ov_fopen(file.c_str(), _file.get()) != 0 || Channels() > 2 || ov_pcm_total(_file.get(), -1) <= 0) {
        throw Error("{} is not a mono or stereo Ogg Vorbis file", file.string());
    }
}

int VorbisReader::Channels() const {
    return ov_info(_file.get(), 0)->channels;
}

int VorbisReader::Rate() const {
    return static_cast<int>(ov_info(_file.get(), 0)->rate);
}

std::size_t VorbisReader::Frames() const {
    return static_cast<std::size_t>(ov_pcm_total(_file.get(), -1));
}

std::span<std::int16_t> VorbisReader::Read(std::span<std::int16_t> samples, bool wrap) {
    constexpr bool kBigEndian = std::endian::native == std::endian::big;
    constexpr bool kSigned = true;

    std::size_t filled = 0;
    bool justWrapped = false;
    while (filled < samples.size()) {
        const auto rest = samples.subspan(filled);
        const long bytes = ov_read(_file.get(), reinterpret_cast<char*>(rest.data()),
                                   static_cast<int>(rest.size_bytes()), kBigEndian, sizeof(rest[0]), kSigned, nullptr);
        if (bytes > 0) {
            filled += static_cast<std::size_t>(bytes) / sizeof(rest[0]);
            justWrapped = false;
        } else if (bytes != OV_HOLE) {
            // The end of the file and errors come here, while a hole in the data is just read
            // past. Two rewinds with no samples between them end the loop, or a file that yields
            // nothing would spin forever.
            if (!wrap || justWrapped || ov_pcm_seek(_file.get(), 0) != 0) break;
            justWrapped = true;
        }
    }
    return samples.first(filled);
}

}  // namespace engine
