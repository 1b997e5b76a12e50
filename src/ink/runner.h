#pragma once

#include "ink/checkpoint.h"
#include "ink/interpreter.h"

namespace ink {

/// Runs a story a line at a time. A line feed does not yet end a line, for glue further on may remove it: so the story
/// runs on from a checkpoint until it writes something that settles the matter, and is then taken back.
class Runner {
public:
    Runner(const Program& program, State& state, const Host& host);

    /// Leaves the line in the state. After a fault, that is as much as was written, and the flow has ended.
    void RunLine();
    void Choose(Choice choice) { _navigator.Choose(std::move(choice)); }
    void GoTo(Address target) { _navigator.GoTo(target); }

private:
    void RunToLineEnd();
    bool LineIsComplete();
    void BackToLineEnd();
    void CheckStop() const;
    void Abandon();

    const Program& _program;
    State& _state;
    const Host& _host;
    Draft _draft;
    Navigator _navigator;
    Interpreter _interpreter;
    Address _lastStep = kNone;

    Checkpoint _checkpoint;
    std::uint32_t _lineFeed = kNone;
    std::size_t _warningsAtLineFeed = 0;
};

}  // namespace ink
