/*
 * Keeps visit counts and turn marks in the shared `State` and reads them back. Running in from the
 * top calls `CountEntry` directly; a jump goes through `CountJump`, which calls it for containers
 * around the target, innermost first.
 */
#include "ink/visit_counter.h"

#include "ink/error.h"

namespace ink {

void VisitCounter::CountEntry(ContainerId id) {
    const Container& container = _program.containers[id];
    if (container.countsVisits) ++_state.visits.Edit(id).count;
    if (container.countsTurns) _state.visits.Edit(id).lastTurn = _state.turn;
}

void VisitCounter::CountJump(ContainerId from, Address to) {
    bool atStart = true;
    for (ContainerId id = _program.code[to].container; id != kNone;) {
        const Container& container = _program.containers[id];
        // A container that already holds `from` gets no new visit, nor do its ancestors, so the
        // walk ends. One that counts only at its start goes on: jumping back to its top counts
        // again.
        if (!container.countsAtStartOnly && _program.Encloses(id, from)) return;
        atStart = atStart && to == container.Start();
        if (atStart || !container.countsAtStartOnly) CountEntry(id);
        to = container.entry;
        id = container.parent;
    }
}

std::int32_t VisitCounter::ReadCount(ContainerId id) const {
    if (!_program.containers[id].countsVisits) RefuseUncounted(id);
    return static_cast<std::int32_t>(_state.visits[id].count);
}

std::int32_t VisitCounter::TurnsSince(ContainerId id) const {
    if (!_program.containers[id].countsTurns) RefuseUncounted(id);
    const std::uint32_t lastTurn = _state.visits[id].lastTurn;
    // Marked on turn 5 and asked on turn 7, this gives 2.
    return lastTurn == kNone ? -1 : static_cast<std::int32_t>(_state.turn - lastTurn);
}

void VisitCounter::RefuseUncounted(ContainerId id) const {
    throw Error("the story was compiled without that count for \"" + _program.PathOf(_program.containers[id].entry) +
                "\"");
}

}  // namespace ink
