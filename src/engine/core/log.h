#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, std::string_view message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> message, Args&&... args) {
    Log(LogLevel::Info, fmt::format(message, std::forward<Args>(args)...));
}

/// Something went wrong outside the game's control, and the game has coped with it.
template <class... Args>
void LogWarning(fmt::format_string<Args...> message, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(message, std::forward<Args>(args)...));
}

/// A fault in the code or the content. Tests and playthroughs fail on it.
template <class... Args>
void LogError(fmt::format_string<Args...> message, Args&&... args) {
    Log(LogLevel::Error, fmt::format(message, std::forward<Args>(args)...));
}

/// Keeps every error that is logged while it exists.
class ErrorCollector {
public:
    ErrorCollector();
    ~ErrorCollector();
    ErrorCollector(const ErrorCollector&) = delete;
    ErrorCollector& operator=(const ErrorCollector&) = delete;

    std::vector<std::string> errors;
};

}  // namespace engine
