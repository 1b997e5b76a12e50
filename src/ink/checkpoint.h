#pragma once

#include "ink/state.h"

namespace ink {

/// The state as it was at a line feed, held while the story looks ahead for glue. The flow is small and is copied,
/// into storage that serves line after line; variables and counts are many, and remember their own changes.
class Checkpoint {
public:
    explicit Checkpoint(State& state) : _state(state) {}

    bool IsHeld() const { return _held; }

    void Take();
    /// Both let the checkpoint go: the first keeps what has happened since, the second takes it back.
    void Drop();
    void Restore();

private:
    State& _state;
    bool _held = false;
    Flow _flow{kNone};
    Dice _dice;
};

}  // namespace ink
