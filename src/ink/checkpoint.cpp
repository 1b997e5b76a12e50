/*
 * Saves the flow and dice by copy, while globals and visits record changes to undo; `Take` comes
 * first, then either `Drop` or `Restore`.
 */
#include "ink/checkpoint.h"

namespace ink {

void Checkpoint::Take() {
    _flow = _state.flow;
    _dice = _state.dice;
    _state.globals.Record();
    _state.visits.Record();
    _held = true;
}

void Checkpoint::Drop() {
    _state.globals.Keep();
    _state.visits.Keep();
    _held = false;
}

void Checkpoint::Restore() {
    // Swapped, not copied: the discarded flow stays here until the next `Take` overwrites it.
    std::swap(_state.flow, _flow);
    _state.dice = _dice;
    _state.globals.Undo();
    _state.visits.Undo();
    _held = false;
}

}  // namespace ink
