#pragma once

#include <string>
#include <string_view>

#include "ink/state.h"

namespace ink {

/// Places are written as paths and everything else by name, so a state outlives changes to its story.
std::string WriteState(const State& state, const Program& program);

/// Reads a saved state over `initial`, whose values stand for the globals that are newer than the save. Variables,
/// counts and list items that the story no longer has are dropped; a lost place is an error.
State ReadState(std::string_view json, State initial, const Program& program);

}  // namespace ink
