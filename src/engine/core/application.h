#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace engine {

using DateTime = std::chrono::sys_seconds;

/// What the program that runs the engine provides of the machine around it.
struct Environment {
    std::string version;
    std::filesystem::path dataDirectory;  ///< Where saves and settings persist.
    std::function<DateTime()> now;
    std::function<bool(const std::string& url)> openUrl;  ///< Says whether a browser took it.
};

/// Whether this is an address that may be handed to the browser.
inline bool IsWebAddress(std::string_view address) {
    return address.starts_with("https://");
}

/// One run of the game, from its start to its quitting.
class Application : public Service<Application>, public Tracked {
public:
    explicit Application(Environment environment) : _environment(std::move(environment)) {}

    const std::string& Version() const { return _environment.version; }
    const std::filesystem::path& DataDirectory() const { return _environment.dataDirectory; }
    DateTime Now() const { return _environment.now(); }

    /// Shows an "https://" address in the system's browser, and says whether one took it. Anything else is refused
    /// with a warning.
    bool OpenUrl(const std::string& url) const;

    /// Shows a page that ships with the game in the system's browser, and says whether one took it.
    bool OpenPage(const std::filesystem::path& file) const;

    /// Ends the run after this frame.
    void Quit() { _quitRequested = true; }
    void CancelQuit() { _quitRequested = false; }
    bool QuitRequested() const { return _quitRequested; }

    /// Raised on an orderly end, while every object still exists.
    Event<> OnQuit;

private:
    Environment _environment;
    bool _quitRequested = false;
};

/// A static variable that is back at its first value in each run, as it would be in a new process.
template <class T>
class PerRun {
public:
    explicit PerRun(T initial = {}) : _initial(std::move(initial)) {}

    T& operator*() {
        if (!_run.IsAlive()) {
            _run = Application::Get().GetLifetime();
            _value = _initial;
        }
        return _value;
    }
    T* operator->() { return &**this; }

private:
    const T _initial;
    T _value{};
    Lifetime _run;
};

}  // namespace engine
