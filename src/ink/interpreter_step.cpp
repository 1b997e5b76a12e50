/*
 * Carries out single instructions and holds the helpers for operands and output that they share.
 * Operands are taken through Peek or Pop, which refuse an empty stack, and added through Push,
 * which limits its size. Every change to the output goes through Output, so that it is paid for
 * and noted. Instructions that move the story hand over to methods that set the position
 * themselves.
 */
#include "ink/interpreter.h"
#include "ink/operators.h"

namespace ink {

/// An instruction that decides where the story goes next returns; all others break, and it moves on by one.
void Interpreter::Step() {
    _budget.Spend(1);
    // Kept apart from the frame's position, which the instruction may change before the step is
    // over.
    _running = Top().position;
    const Instruction& instruction = _program.code[_running];
    const std::uint32_t operand = instruction.operand;

    switch (instruction.op) {
        case Op::Enter: return Enter(operand);
        case Op::Nothing: break;
        case Op::Fail: throw Error(_program.constants[operand].As<Text>().chars);

        case Op::Glue: Output().WriteGlue(); break;
        case Op::Tag: WriteTag(_program.constants[operand].As<Text>().chars); break;
        case Op::Print:
            // With nothing on the stack there is nothing to print, and Pop would throw.
            if (!_flow.operands.empty()) Write(Pop());
            break;
        case Op::BeginString: BeginString(); break;
        case Op::EndString: EndString(); break;

        case Op::BeginExpression: Top().inExpression = true; break;
        case Op::EndExpression: Top().inExpression = false; break;
        case Op::Constant: Produce(_program.constants[operand]); break;
        case Op::Duplicate: Push(Peek()); break;
        case Op::Drop: Pop(); break;
        case Op::Unary:
        case Op::Binary: Operate(instruction); break;

        case Op::Read: Read(operand); break;
        case Op::Refer: Produce(_variables.ReferTo(operand)); break;
        case Op::DeclareGlobal: _variables.DeclareGlobal(operand, Pop()); break;
        case Op::DeclareTemporary: _variables.DeclareTemporary(operand, Pop()); break;
        case Op::Assign: _variables.Assign(operand, Pop()); break;

        case Op::Divert:
        case Op::CallFunction:
        case Op::CallTunnel: return Divert(instruction);
        case Op::CallExternal: return CallExternal(instruction);
        case Op::ReturnFromFunction: return Return(Frame::Kind::Function);
        case Op::ReturnFromTunnel: return Return(Frame::Kind::Tunnel);
        case Op::OfferChoice: OfferChoice(instruction); break;
        case Op::StartThread: return StartThread();
        case Op::Done: return FinishThread();
        case Op::End: return EndFlow();

        // The result is pushed even when it is empty, as it is for SeedRandom.
        default: Push(CallBuiltIn(instruction)); break;
    }
    Advance();
}

void Interpreter::Push(Datum value) {
    constexpr std::size_t kMaxOperands = 1'000'000;
    // Stops a story that keeps pushing, such as a loop that never uses its values, before memory
    // runs out.
    if (_flow.operands.size() >= kMaxOperands) throw Error("too many values are waiting to be used");
    _flow.operands.push_back(std::move(value));
}

Datum& Interpreter::Peek() {
    if (_flow.operands.empty()) throw Error("a value or an argument is missing");
    return _flow.operands.back();
}

Datum Interpreter::Pop() {
    // Moves the value out through Peek, which throws on an empty stack before `pop_back` could run
    // on it.
    Datum value = std::move(Peek());
    _flow.operands.pop_back();
    return value;
}

void Interpreter::Produce(const Datum& value) {
    if (Top().inExpression) {
        Push(value);
    } else if (const Text* text = value.If<Text>()) {
        Write(text->chars);
    }
}

void Interpreter::Write(const Datum& value) {
    if (value.GetType() != Datum::Type::Void) Write(value.ToText(_program));
}

void Interpreter::Write(const std::string& text) {
    // The text is paid for by its length, on top of what Output charges for the output already
    // there.
    _budget.SpendOnText(text.size());
    Output().Write(text, Thread());
}

void Interpreter::WriteTag(const std::string& tag) {
    _budget.SpendOnText(tag.size());
    Output().WriteTag(tag);
}

/// The output, for changing it.
OutputStream& Interpreter::Output() {
    // The charge grows with the length of the output, so many small writes to a long line cost
    // more than the same writes to a short one. Code that only needs the size reads `_output`
    // directly and neither pays nor sets the flag.
    _budget.SpendOnScan(_output.Size());
    _outputChanged = true;
    return _output;
}

void Interpreter::BeginString() {
    Output().BeginString();
    // Until EndString, constants in this frame are written into the string instead of being
    // pushed.
    Top().inExpression = false;
}

void Interpreter::EndString() {
    Push(Text{Output().EndString()});
    Top().inExpression = true;
}

void Interpreter::Operate(const Instruction& instruction) {
    const auto op = static_cast<Operator>(instruction.operand);
    const Datum last = Pop();
    _budget.SpendOn(last);
    if (instruction.op == Op::Unary) return Push(Apply(op, last, _program));

    // A reference into the operand vector: nothing may be pushed between here and the assignment,
    // or it could dangle.
    Datum& first = Peek();
    _budget.SpendOn(first);
    first = Apply(op, first, last, _program);
}

void Interpreter::Read(NameId name) {
    if (const Datum* value = _variables.Read(name)) return Push(*value);
    Warn("the variable \"" + _program.variableNames[name] + "\" is not set yet, and reads as 0");
    // The 0 stands in for the value, so the expression finds the operand it expects.
    Push(0);
}

}  // namespace ink
