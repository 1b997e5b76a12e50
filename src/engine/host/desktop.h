#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The folder that holds the running program.
std::filesystem::path ProgramDirectory();

/// This user's folder for the data of the named program, made if need be. Throws when there is none to be had.
std::filesystem::path UserDataDirectory(const std::string& program);

/// Hands an address to the system's browser. No shell sees it.
void OpenInBrowser(const std::string& url);

}  // namespace engine
