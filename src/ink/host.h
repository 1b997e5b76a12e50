#pragma once

#include <vector>

#include "ink/datum.h"
#include "ink/story.h"

namespace ink {

/// What the game has given a story to call on.
struct Host {
    struct Binding {
        Function function;
        Lookahead lookahead = Lookahead::Unsafe;
    };

    /// By external function; one that is not bound has no `function`.
    std::vector<Binding> bindings;
    std::function<void(const std::string&)> onWarning;
    std::uint64_t stepLimit = Story::kDefaultStepLimit;
};

Value ToValue(const Datum& datum, const Program& program);
Datum ToDatum(const Value& value);

}  // namespace ink
