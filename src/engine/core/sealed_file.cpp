#include "engine/core/sealed_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>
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
    for (std::size_t i = 0; i < kChecksumSize; ++i) sealed += static_cast<char>(checksum >> (8 * i));
    return sealed;
}

/// False on a failure, with the reason in `errno`.
bool WriteThrough(const fs::path& path, std::string_view data) {
    const auto close = [](std::FILE* file) { std::fclose(file); };
    const std::unique_ptr<std::FILE, decltype(close)> file(std::fopen(path.c_str(), "wb"));
    return file && std::fwrite(data.data(), 1, data.size(), file.get()) == data.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

/// Makes a rename outlast a power cut, on the file systems that need and allow it.
void FlushFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

void WriteSealedFile(const fs::path& path, const Bytes& contents) {
    const fs::path temporary = fs::path(path) += ".tmp";
    if (!WriteThrough(temporary, Seal(contents)) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        unlink(temporary.c_str());
        throw Error("cannot write {}: {}", path.string(), reason);
    }
    FlushFolder(path.parent_path());
}

Bytes ReadSealedFile(const fs::path& path) {
    std::error_code error;
    if (fs::file_size(path, error) > kMaxSize && !error) throw Error("{} is too large", path.string());

    const std::string sealed = ReadFile(path);
    if (sealed.size() >= kMark.size() + kChecksumSize) {
        Bytes contents(sealed.begin() + kMark.size(), sealed.end() - kChecksumSize);
        if (Seal(contents) == sealed) return contents;
    }
    throw Error("{} is damaged", path.string());
}

bool FileExists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

}  // namespace engine
