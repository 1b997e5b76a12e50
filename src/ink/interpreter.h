#pragma once

#include <string>
#include <vector>

#include "ink/budget.h"
#include "ink/checkpoint.h"
#include "ink/host.h"
#include "ink/variables.h"
#include "ink/visit_counter.h"

namespace ink {

/// Runs a program's instructions on a state, a line at a time. Between lines all that matters is in the state.
class Interpreter {
public:
    Interpreter(const Program& program, State& state, const Host& host);

    /// Runs until a line is certain to be complete or the flow stops, and leaves the line in the state.
    void RunLine();
    void Take(Choice choice);
    /// Starts the flow afresh at an address.
    void GoTo(Address address);

private:
    // Lines and looking ahead: interpreter.cpp
    void RunToLineEnd();
    bool LineIsComplete();
    void BackToLineEnd();
    void CheckStop() const;
    void Abandon();
    std::string Located(const std::string& message) const;
    void Warn(const std::string& message);

    // Instructions: interpreter_step.cpp
    void Step();
    void Push(Datum value);
    Datum& Peek();
    Datum Pop();
    std::int32_t PopInt() { return Pop().As<std::int32_t>(); }
    void Produce(const Datum& value);
    void Write(const Datum& value);
    void Write(const std::string& text);
    void WriteTag(const std::string& tag);
    OutputStream& Output();
    void BeginString();
    void EndString();
    void Operate(const Instruction& instruction);
    void Read(NameId name);

    // Movement: interpreter_movement.cpp
    void Advance();
    void MoveTo(Address target);
    void Jump(Address target);
    void JumpToValue(DivertTarget target);
    void Enter(ContainerId container);
    void Divert(const Instruction& instruction);
    DivertTarget TargetIn(NameId variable) const;
    void CallExternal(const Instruction& instruction);
    void CallFallback(NameId external);
    void Return(Frame::Kind kind);
    void PopFrame();
    void StartThread();
    void FinishThread();
    void EndFlow();
    void OfferChoice(const Instruction& instruction);
    void Follow(Choice choice);
    void FollowFallback();

    // Built-in functions: interpreter_built_ins.cpp
    Datum CallBuiltIn(const Instruction& instruction);
    ContainerId PopContainer();
    Datum Random();
    Datum ShuffleIndex(const Container& shuffle);
    Datum ListFromInt();
    Datum ListRange();
    Datum ListRandom();

    CallStack& Thread() { return _flow.Thread(); }
    Frame& Top() { return Thread().Top(); }

    const Program& _program;
    State& _state;
    Flow& _flow;
    const Host& _host;
    Variables _variables;
    VisitCounter _visits;

    // The line in the making.
    OutputStream _output;
    Budget _budget;
    std::vector<std::string> _warnings;
    Address _running = kNone;
    bool _outputChanged = false;
    bool _stoppedOnPurpose = false;

    // Looking ahead.
    Checkpoint _checkpoint;
    std::uint32_t _lineFeed = kNone;
    std::size_t _warningsAtLineFeed = 0;
    bool _metUnsafeCall = false;
};

}  // namespace ink
