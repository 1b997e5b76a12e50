/*
 * Ties a uniquely named folder to an object's lifetime.
 */
#include "engine/host/temporary_directory.h"

#include <cstdlib>
#include <string>

#include "engine/core/error.h"

namespace engine {

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = std::filesystem::temp_directory_path() / "quorvel-XXXXXX";
    // Overwrites the X's in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) throw Error("cannot make the folder {}", pattern);
    _path = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace engine
