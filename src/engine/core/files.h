#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Throws when the file cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// Reads a file that the game wrote itself. Throws unless a plain file of at most `maxSize` bytes has the name: a
/// link is never followed.
std::string ReadOwnFile(const std::filesystem::path& path, std::uintmax_t maxSize);

/// The one way in which the game writes a file. The bytes go to NAME.tmp, reach the disk and are renamed over the
/// file, so that whenever the game or the machine stops, `path` holds either its old contents or the new ones.
/// Nothing is written through a link: the temporary file is always made anew, after whatever had its name is
/// removed, and only a plain file is replaced. Throws on a failure, which leaves the old file as it was.
void WriteFile(const std::filesystem::path& path, std::string_view contents);

/// Gives the file a name that nothing has yet, and returns that name. Throws on a failure.
std::filesystem::path MoveAside(const std::filesystem::path& path, std::string_view suffix);

}  // namespace engine
