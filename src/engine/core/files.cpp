#include "engine/core/files.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/core/error.h"

namespace engine {

std::string ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) throw Error("cannot read {}: {}", path.string(), error.message());

    std::string contents(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(contents.data(), std::ssize(contents))) {
        throw Error("cannot read {}: {}", path.string(), std::strerror(errno));
    }
    return contents;
}

}  // namespace engine
