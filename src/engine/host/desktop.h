#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The folder that holds the running program.
std::filesystem::path ProgramDirectory();

/// This user's folder for the data of the named program, made if need be. Throws when there is none to be had.
std::filesystem::path UserDataDirectory(const std::string& program);

/// Hands an address to the system's browser, and says whether it was taken. No shell sees it. Where the system's
/// opener answers, it waits briefly for that answer: a machine without a browser says so at once.
bool OpenInBrowser(const std::string& url);

}  // namespace engine
