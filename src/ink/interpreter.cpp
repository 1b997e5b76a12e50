/*
 * Runs one instruction per call of Step, at the flow's current position. Values pass between
 * instructions on the operand stack, text goes to the draft's output, and the navigator makes
 * every change of position. The current frame's `inExpression` decides whether a constant is
 * pushed as an operand or written as text. Work is charged to the draft's budget along the way. A
 * caller that looks ahead can ask NextStepIsUnsafe before it lets Step reach the game.
 */
#include "ink/interpreter.h"

#include <algorithm>

#include "ink/operators.h"

namespace ink {

Interpreter::Interpreter(const Program& program, State& state, Draft& draft, Navigator& navigator, const Host& host)
    : _program(program),
      _flow(state.flow),
      _operands(state.flow.operands),
      _draft(draft),
      _navigator(navigator),
      _host(host),
      _variables(program, state),
      _visits(program, state),
      _builtIns(program, state, draft.budget) {}

/// An instruction that decides where the story goes next returns; all others break, and it moves on by one.
void Interpreter::Step() {
    // Each instruction costs at least this one, so even a loop that writes nothing uses up the
    // budget.
    _draft.budget.Spend(1);
    const Instruction& instruction = _program.code[_flow.Position()];
    const std::uint32_t operand = instruction.operand;

    switch (instruction.op) {
        case Op::Enter: return _navigator.Enter(operand);
        case Op::Nothing: break;
        // What could not be linked is reported only when the story gets there; until then the rest
        // of it runs.
        case Op::Fail: throw Error(TextConstant(operand));

        case Op::Glue: _draft.output.WriteGlue(); break;
        case Op::Tag: _draft.output.WriteTag(TextConstant(operand)); break;
        case Op::Print: Print(); break;
        case Op::BeginString: BeginString(); break;
        case Op::EndString: EndString(); break;

        // The flag belongs to the frame, so a called function sets and clears its own and leaves
        // the caller's as it was.
        case Op::BeginExpression: Top().inExpression = true; break;
        case Op::EndExpression: Top().inExpression = false; break;
        case Op::Constant: Produce(_program.constants[operand]); break;
        case Op::Duplicate: _operands.Push(_operands.Top()); break;
        case Op::Drop: _operands.Pop(); break;
        case Op::Unary:
        case Op::Binary: Operate(instruction); break;

        case Op::Read: Read(operand); break;
        case Op::Refer: Produce(_variables.ReferTo(operand)); break;
        case Op::DeclareGlobal: _variables.DeclareGlobal(operand, _operands.Pop()); break;
        case Op::DeclareTemporary: _variables.DeclareTemporary(operand, _operands.Pop()); break;
        case Op::Assign: _variables.Assign(operand, _operands.Pop()); break;

        case Op::Divert:
        case Op::CallFunction:
        case Op::CallTunnel: return Divert(instruction);
        case Op::CallExternal: return CallExternal(instruction);
        case Op::ReturnFromFunction: return _navigator.Return(Frame::Kind::Function);
        case Op::ReturnFromTunnel: return _navigator.Return(Frame::Kind::Tunnel);
        case Op::OfferChoice: OfferChoice(instruction); break;
        case Op::StartThread: return _navigator.StartThread();
        case Op::Done: return _navigator.FinishThread();
        case Op::End: return _navigator.EndFlow();

        // Whatever a built-in returns is pushed, even an empty result.
        default: _operands.Push(_builtIns.Call(instruction)); break;
    }
    _navigator.Advance();
}

// An external function that is not bound answers false, since CallExternal then runs the story's
// own fallback and the game is not called.
bool Interpreter::NextStepIsUnsafe() const {
    const Instruction& next = _program.code[_flow.Position()];
    if (next.op != Op::CallExternal) return false;
    const Host::Binding& binding = _host.bindings[next.operand];
    return binding.function && binding.lookahead == Lookahead::Unsafe;
}

// Outside an expression only text has an effect: a constant of another type is dropped without a
// word.
void Interpreter::Produce(const Datum& value) {
    if (Top().inExpression) {
        _operands.Push(value);
    } else if (const Text* text = value.If<Text>()) {
        _draft.output.Write(text->chars, _flow.Thread());
    }
}

void Interpreter::Print() {
    if (_operands.Values().empty()) return;
    // An empty result is taken off the stack too, though nothing is written for it.
    const Datum value = _operands.Pop();
    if (value.GetType() != Datum::Type::Void) _draft.output.Write(value.ToText(_program), _flow.Thread());
}

// Leaves expression mode while the string is built, so that its constants are written to the
// output and not pushed. EndString takes the collected text back as one operand and returns to
// expression mode.
void Interpreter::BeginString() {
    _draft.output.BeginString();
    Top().inExpression = false;
}

void Interpreter::EndString() {
    _operands.Push(Text{_draft.output.EndString()});
    Top().inExpression = true;
}

void Interpreter::Operate(const Instruction& instruction) {
    const auto op = static_cast<Operator>(instruction.operand);
    // The right operand was pushed last, so it comes off first: for 7 and then 2, `last` is 2 and
    // `first` is 7.
    const Datum last = _operands.Pop();
    _draft.budget.SpendOn(last);
    if (instruction.op == Op::Unary) return _operands.Push(Apply(op, last, _program));

    // The left operand stays on the stack and is overwritten by the result, so two operands become
    // one without another push.
    Datum& first = _operands.Top();
    _draft.budget.SpendOn(first);
    first = Apply(op, first, last, _program);
}

void Interpreter::Read(NameId name) {
    if (const Datum* value = _variables.Read(name)) return _operands.Push(*value);
    // Pushed before the limit on warnings is looked at, because the expression needs its operand
    // whether or not a warning is added.
    _operands.Push(0);

    // More can only come of a loop, and would say nothing new.
    constexpr std::size_t kMaxWarningsPerLine = 100;
    if (_draft.warnings.size() == kMaxWarningsPerLine) return;
    const std::string warning = "the variable \"" + _program.variableNames[name] + "\" is not set yet, and reads as 0";
    _draft.warnings.push_back(_program.Locate(warning, _flow.Position()));
}

void Interpreter::Divert(const Instruction& instruction) {
    // The condition comes off the stack whether or not it holds. When it fails, the story just
    // goes on behind the divert, and neither the target is read nor a frame begun.
    if (instruction.Has(Instruction::kConditional) && !_operands.Pop().IsTrue()) return _navigator.Advance();

    // The variable may be one of the caller's temporaries, so it is read before the call hides them.
    const bool throughVariable = instruction.Has(Instruction::kThroughVariable);
    const DivertTarget target = throughVariable ? TargetIn(instruction.operand) : DivertTarget{instruction.operand};
    if (instruction.op == Op::CallFunction) _navigator.BeginCall(Frame::Kind::Function);
    if (instruction.op == Op::CallTunnel) _navigator.BeginCall(Frame::Kind::Tunnel);
    // A target from a variable goes by JumpToValue, not by Jump, so the navigator can tell the two
    // apart.
    if (throughVariable) return _navigator.JumpToValue(target);
    _navigator.Jump(target.address);
}

// A variable that is not set and one that holds another type are refused alike; unlike Read, there
// is no default to go on with.
DivertTarget Interpreter::TargetIn(NameId variable) const {
    const Datum* value = _variables.Read(variable);
    if (value && value->If<DivertTarget>()) return value->As<DivertTarget>();
    throw Error("the variable \"" + _program.variableNames[variable] + "\" holds no divert target");
}

void Interpreter::CallExternal(const Instruction& instruction) {
    const Function& function = _host.bindings[instruction.operand].function;
    if (!function) return CallFallback(instruction.operand);

    std::vector<Value> arguments(instruction.argumentCount);
    // The last argument is on top of the stack, so the vector is filled from its end: for
    // arguments 1 and 2, the 2 is popped first and lands in the second place.
    std::generate(arguments.rbegin(), arguments.rend(), [this] { return ToValue(_operands.Pop(), _program); });
    _operands.Push(ToDatum(function(arguments)));
    _navigator.Advance();
}

// The arguments stay on the operand stack, where the fallback's own instructions can take them.
// Nothing advances here, because the jump sets the position and the new frame keeps the caller's
// place.
void Interpreter::CallFallback(NameId external) {
    const ContainerId fallback = _program.fallbacks[external];
    if (fallback == kNone) {
        throw Error("the external function \"" + _program.externalNames[external] +
                    "\" is not bound and has no fallback");
    }
    _navigator.BeginCall(Frame::Kind::Function);
    _navigator.Jump(_program.containers[fallback].Start());
}

void Interpreter::OfferChoice(const Instruction& instruction) {
    // The operands come off in a fixed order: condition, choice-only text, start text. All that
    // the flags announce are popped before the choice can be refused; otherwise a refused choice
    // would leave its text behind for the next instruction.
    const bool allowed = !instruction.Has(Instruction::kConditional) || _operands.Pop().IsTrue();
    std::string text;
    if (instruction.Has(Instruction::kHasChoiceOnlyText)) text = _operands.Pop().As<Text>().chars;
    // The start text was pushed first but is popped last, so it goes in front: "Go" and " north"
    // make "Go north".
    if (instruction.Has(Instruction::kHasStartText)) text.insert(0, _operands.Pop().As<Text>().chars);
    _draft.budget.SpendOnText(text.size());
    // The operand is the container that the choice leads to, so a once-only choice is used up when
    // that container has been visited, not when it has been offered.
    const bool usedUp = instruction.Has(Instruction::kOnceOnly) && _visits.ReadCount(instruction.operand) > 0;
    if (!allowed || usedUp) return;

    // The choice keeps a copy of the whole thread, to go on from later, and that copy is charged
    // for before it is made.
    _draft.budget.SpendOnKeeping(_flow.Thread().Weight());
    _flow.choices.push_back({.text = std::string(TrimBlanks(text)),
                             .target = instruction.operand,
                             .isFallback = instruction.Has(Instruction::kFallback),
                             .thread = _flow.Thread()});
}

}  // namespace ink
