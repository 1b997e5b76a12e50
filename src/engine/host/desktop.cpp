#include "engine/host/desktop.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include <SDL.h>

#if defined(__linux__)
#include <spawn.h>
#include <sys/wait.h>
#endif

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace engine {
namespace {

std::filesystem::path TakePath(char* path, const char* what) {
    if (!path) throw Error("cannot find {}: {}", what, SDL_GetError());
    return std::unique_ptr<char, void (*)(void*)>(path, SDL_free).get();
}

#if defined(__linux__)
extern "C" char** environ;

// How long a click on a link may hold the game while the system's opener decides. One that finds no browser answers
// within a few hundredths of a second; one that has found a browser may stay with it, and is then taken at its word.
constexpr auto kOpenerAnswerWait = std::chrono::milliseconds(1500);
constexpr auto kOpenerPoll = std::chrono::milliseconds(10);

bool RunOpener(const std::string& url) {
    std::string program = "xdg-open";
    char* arguments[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t child = 0;
    if (const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        LogWarning("cannot open {}: {} cannot be started ({})", url, program, std::strerror(failure));
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + kOpenerAnswerWait;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            std::thread([child] { waitpid(child, nullptr, 0); }).detach();
            return true;
        }
        std::this_thread::sleep_for(kOpenerPoll);
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    LogWarning("cannot open {}: no browser took it", url);
    return false;
}
#endif

}  // namespace

std::filesystem::path ProgramDirectory() {
    return TakePath(SDL_GetBasePath(), "the program's own folder");
}

std::filesystem::path UserDataDirectory(const std::string& program) {
    return TakePath(SDL_GetPrefPath(nullptr, program.c_str()), "a folder for saved data");
}

bool OpenInBrowser(const std::string& url) {
#if defined(__linux__)
    // SDL's own opener leaves the system's opener behind a second process and so reports success even where no
    // browser exists; asking the opener itself gives the true answer.
    return RunOpener(url);
#else
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    LogWarning("cannot open {}: {}", url, SDL_GetError());
    return false;
#endif
}

}  // namespace engine
