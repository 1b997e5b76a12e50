#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ink/call_stack.h"
#include "ink/dice.h"
#include "ink/operand_stack.h"
#include "ink/output_stream.h"
#include "ink/program.h"
#include "ink/undoable_array.h"

namespace ink {

/// A choice on offer, and what it takes to follow it.
struct Choice {
    std::string text;
    ContainerId target;
    /// Never shown; taken unasked when there is nothing else to choose.
    bool isFallback;
    /// The thread as it was when it offered the choice.
    CallStack thread;
};

/// One place in the story, with all that is under way there.
struct Flow {
    explicit Flow(Address position) : threads{CallStack(position)} {}

    /// The last one runs, and there is always one.
    std::vector<CallStack> threads;
    OperandStack operands;
    std::vector<Choice> choices;

    CallStack& Thread() { return threads.back(); }
    Address Position() const { return threads.back().Top().position; }
    bool CanContinue() const { return Position() != kNone; }
    /// How many frames, variables and operands a copy copies.
    std::size_t Weight() const;
};

/// How often a container was visited, and in which turn last.
struct Visits {
    std::uint32_t count = 0;
    std::uint32_t lastTurn = kNone;
};

/// Everything that changes as a story is played.
struct State {
    static constexpr std::string_view kDefaultFlow = "";

    struct ParkedFlow {
        Flow flow;
        Line line;
    };

    /// At the story's first line, with no variables declared.
    State(const Program& program, std::int32_t seed);

    void SwitchFlow(std::string_view name, const Program& program);

    std::string flowName{kDefaultFlow};
    Flow flow;
    Line line;
    std::map<std::string, ParkedFlow, std::less<>> otherFlows;

    /// By variable name; empty for the names that are not globals.
    UndoableArray<std::optional<Datum>> globals;
    /// By container.
    UndoableArray<Visits> visits;
    std::uint32_t turn = 0;
    Dice dice;
};

}  // namespace ink
