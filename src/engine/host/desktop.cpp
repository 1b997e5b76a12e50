#include "engine/host/desktop.h"

#include <memory>

#include <SDL.h>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace engine {
namespace {

std::filesystem::path TakePath(char* path, const char* what) {
    if (!path) throw Error("cannot find {}: {}", what, SDL_GetError());
    return std::unique_ptr<char, void (*)(void*)>(path, SDL_free).get();
}

}  // namespace

std::filesystem::path ProgramDirectory() {
    return TakePath(SDL_GetBasePath(), "the program's own folder");
}

std::filesystem::path UserDataDirectory(const std::string& program) {
    return TakePath(SDL_GetPrefPath(nullptr, program.c_str()), "a folder for saved data");
}

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) LogWarning("cannot open {}: {}", url, SDL_GetError());
}

}  // namespace engine
