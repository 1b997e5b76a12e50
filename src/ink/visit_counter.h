#pragma once

#include "ink/state.h"

namespace ink {

/// The rules for what counts as a visit to a container, and the answers that stories ask of the counts.
class VisitCounter {
public:
    VisitCounter(const Program& program, State& state) : _program(program), _state(state) {}

    /// The story ran into the container from its top.
    void CountEntry(ContainerId id);
    /// The story jumped: a visit to each container around the target that it was not in already.
    void CountJump(ContainerId from, Address to);

    /// Both throw for a container that was compiled without that count.
    std::int32_t ReadCount(ContainerId id) const;
    /// -1 when it was never visited.
    std::int32_t TurnsSince(ContainerId id) const;

private:
    [[noreturn]] void RefuseUncounted(ContainerId id) const;

    const Program& _program;
    State& _state;
};

}  // namespace ink
