#pragma once

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace engine {

/// An invalid state or faulty data. It ends the current step; the engine logs it and goes on with the frame.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> message, Args&&... args)
        : std::runtime_error(fmt::format(message, std::forward<Args>(args)...)) {}
};

}  // namespace engine
