#pragma once

#include "ink/built_ins.h"
#include "ink/host.h"
#include "ink/navigator.h"
#include "ink/variables.h"

namespace ink {

/// Carries out the current flow's instructions, one at a time.
class Interpreter {
public:
    Interpreter(const Program& program, State& state, Draft& draft, Navigator& navigator, const Host& host);

    /// Both need a flow that can continue.
    void Step();
    /// Whether the next step would do something in the game that could not be taken back.
    bool NextStepIsUnsafe() const;

private:
    void Produce(const Datum& value);
    void Print();
    void BeginString();
    void EndString();
    void Operate(const Instruction& instruction);
    void Read(NameId name);

    void Divert(const Instruction& instruction);
    DivertTarget TargetIn(NameId variable) const;
    void CallExternal(const Instruction& instruction);
    void CallFallback(NameId external);
    void OfferChoice(const Instruction& instruction);

    Frame& Top() { return _flow.Thread().Top(); }
    const std::string& TextConstant(std::uint32_t index) const { return _program.constants[index].As<Text>().chars; }

    const Program& _program;
    Flow& _flow;
    OperandStack& _operands;
    Draft& _draft;
    Navigator& _navigator;
    const Host& _host;
    Variables _variables;
    VisitCounter _visits;
    BuiltIns _builtIns;
};

}  // namespace ink
