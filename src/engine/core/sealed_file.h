#pragma once

#include <filesystem>

#include "engine/core/bytes.h"

// A sealed file holds a mark, its contents and their checksum, so that damage to it never goes unnoticed.

namespace engine {

/// Written as `WriteFile` writes: whole or not at all, and never through a link. Throws on a failure, which leaves
/// the old file as it was.
void WriteSealedFile(const std::filesystem::path& path, const Bytes& contents);

/// Throws when the file cannot be read, is not a plain file, or is not exactly as it was written.
Bytes ReadSealedFile(const std::filesystem::path& path);

/// Whether anything at all has this name. It never throws.
bool FileExists(const std::filesystem::path& path);

}  // namespace engine
