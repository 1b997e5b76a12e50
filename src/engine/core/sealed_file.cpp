/*
 * Wraps contents between a mark and a checksum on writing, and on reading hands them back only if
 * sealing them again gives the very same bytes. WriteFile and ReadOwnFile do the disk access.
 */
#include "engine/core/sealed_file.h"

#include <string>
#include <string_view>

#include <zlib.h>

#include "engine/core/error.h"
#include "engine/core/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMark = "QEL1";
constexpr std::size_t kChecksumSize = 4;

/// Far more than the game ever writes.
constexpr std::uintmax_t kMaxSize = 16 << 20;

/// The mark, the contents, and the CRC-32 of both with its low byte first.
std::string Seal(const Bytes& contents) {
    std::string sealed(kMark);
    sealed.append(contents.begin(), contents.end());
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(sealed.data()), sealed.size());
    // Shifting fixes the byte order on any machine: 0x11223344 is stored as 44 33 22 11.
    for (std::size_t i = 0; i < kChecksumSize; ++i) sealed += static_cast<char>(checksum >> (8 * i));
    return sealed;
}

}  // namespace

void WriteSealedFile(const fs::path& path, const Bytes& contents) {
    WriteFile(path, Seal(contents));
}

Bytes ReadSealedFile(const fs::path& path) {
    const std::string sealed = ReadOwnFile(path, kMaxSize);
    // Eight bytes are a seal around empty contents; with fewer, the range below would run
    // backwards.
    if (sealed.size() >= kMark.size() + kChecksumSize) {
        Bytes contents(sealed.begin() + kMark.size(), sealed.end() - kChecksumSize);
        if (Seal(contents) == sealed) return contents;
    }
    throw Error("{} is damaged", path.string());
}

bool FileExists(const fs::path& path) {
    std::error_code ignored;
    // The status is that of a link itself, so one that points nowhere still counts.
    return fs::exists(fs::symlink_status(path, ignored));
}

}  // namespace engine
