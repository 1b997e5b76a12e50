#pragma once

#include <stdexcept>

namespace ink {

/// A faulty story, saved state or request. The message says what is wrong and where.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ink
