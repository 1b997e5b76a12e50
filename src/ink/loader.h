#pragma once

#include <string_view>

#include "ink/program.h"

namespace ink {

/// Lays compiled ink JSON out as a program, and resolves all its paths and names.
Program LoadProgram(std::string_view json);

}  // namespace ink
