/*
 * Starts a state at the root container and moves it between flows. The current flow is held in the
 * state's own `flow` and `line` and the rest in `otherFlows`, so switching exchanges the two.
 */
#include "ink/state.h"

namespace ink {
namespace {

Flow AtBeginning(const Program& program) {
    return Flow(program.containers[Program::kRoot].Start());
}

}  // namespace

std::size_t Flow::Weight() const {
    std::size_t weight = operands.Values().size();
    for (const CallStack& thread : threads) weight += thread.Weight();
    for (const Choice& choice : choices) weight += choice.thread.Weight();
    return weight;
}

State::State(const Program& program, std::int32_t seed)
    : flow(AtBeginning(program)),
      globals(program.variableNames.Size()),
      visits(program.containers.size()),
      dice{.seed = seed} {}

void State::SwitchFlow(std::string_view name, const Program& program) {
    if (name == flowName) return;
    // Taking the node out of the map lets its key change. The swaps below then park the old flow
    // in it, without copying either flow.
    auto next = otherFlows.extract(otherFlows.try_emplace(std::string(name), AtBeginning(program), Line{}).first);
    std::swap(next.key(), flowName);
    std::swap(next.mapped().flow, flow);
    std::swap(next.mapped().line, line);
    otherFlows.insert(std::move(next));
}

}  // namespace ink
