#pragma once

#include "ink/budget.h"
#include "ink/state.h"
#include "ink/visit_counter.h"

namespace ink {

/// The language's own functions that are more than operators: they ask about the play, or roll its dice.
class BuiltIns {
public:
    BuiltIns(const Program& program, State& state, Budget& budget);

    /// Takes the arguments from the operand stack, and returns the result.
    Datum Call(const Instruction& instruction);

private:
    ContainerId PopContainer();
    Datum Random();
    Datum ShuffleIndex(const Container& shuffle);
    Datum ListFromInt();
    Datum ListRange();
    Datum ListRandom();

    const Program& _program;
    State& _state;
    OperandStack& _operands;
    Budget& _budget;
    VisitCounter _visits;
};

}  // namespace ink
