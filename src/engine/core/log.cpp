/*
 * Writes messages to stderr through one logger made on first use, and copies errors into each
 * registered ErrorCollector, which signs on when constructed and off when destroyed.
 */
#include "engine/core/log.h"

#include <memory>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {
namespace {

std::vector<ErrorCollector*> collectors;

spdlog::logger& Logger() {
    // The `_st` sink takes no lock, so logging belongs on one thread.
    static spdlog::logger logger("", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    return logger;
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
    switch (level) {
        case LogLevel::Info: Logger().info(message); break;
        case LogLevel::Warning: Logger().warn(message); break;
        case LogLevel::Error:
            Logger().error(message);
            for (ErrorCollector* collector : collectors) collector->errors.emplace_back(message);
            break;
    }
}

ErrorCollector::ErrorCollector() {
    collectors.push_back(this);
}

ErrorCollector::~ErrorCollector() {
    std::erase(collectors, this);
}

}  // namespace engine
