#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Throws when the file cannot be read.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace engine
