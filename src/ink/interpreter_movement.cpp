/*
 * Moves the story from place to place: falling through, diverts, calls, returns, threads and
 * choices. The position is in the top frame of the current thread, and `kNone` there means that
 * its content has run out. Advance and MoveTo note in `cameFrom` the container being left, which
 * the visit counter needs for a jump. Each instruction that ends up here must either set a new
 * position or call Advance, or it would run again.
 */
#include <algorithm>

#include "ink/interpreter.h"

namespace ink {

/// Moves on by one instruction. Where the content ends, a function returns and a thread finishes.
void Interpreter::Advance() {
    // It loops because a caller still stands on its call, and a waiting thread on its divert, when
    // control comes back. Each must be moved on in turn, and may itself be at its end.
    while (_flow.CanContinue()) {
        Address& position = Top().position;
        Thread().cameFrom = _program.code[position].container;
        if (_program.code[++position].op != Op::EndOfContent) return;

        // Written before anything is popped, because `position` refers into the frame that may go.
        position = kNone;
        if (Thread().IsInside(Frame::Kind::Function)) {
            PopFrame();
            // The function ended without a return, but the expression that called it still needs
            // an operand, so it gets an empty one.
            if (Top().inExpression) Push({});
        } else if (_flow.threads.size() > 1) {
            _flow.threads.pop_back();
        }
    }
}

void Interpreter::MoveTo(Address target) {
    Address& position = Top().position;
    // A frame whose content has run out has no instruction to look up, so there is no container to
    // have come from.
    Thread().cameFrom = position == kNone ? kNone : _program.code[position].container;
    position = target;
}

void Interpreter::Jump(Address target) {
    // The move comes first because it sets the `cameFrom` that the count is based on.
    MoveTo(target);
    _visits.CountJump(Thread().cameFrom, target);
}

/// Through a value, a named container is entered from its top, and those around it count no visit.
void Interpreter::JumpToValue(DivertTarget target) {
    const ContainerId container = _program.ContainerAt(target.address);
    if (container != kNone && !_program.containers[container].name.empty()) return MoveTo(target.address);
    Jump(target.address);
}

void Interpreter::Enter(ContainerId container) {
    _visits.CountEntry(container);
    // An empty container may be followed directly by EndOfContent, which only Advance deals with.
    // With content, the next instruction is the first of it, and a plain step will do.
    if (_program.containers[container].content.empty()) return Advance();
    ++Top().position;
}

void Interpreter::Divert(const Instruction& instruction) {
    if (instruction.Has(Instruction::kConditional) && !Pop().IsTrue()) return Advance();

    const bool throughVariable = instruction.Has(Instruction::kThroughVariable);
    // Read before a frame is pushed, as the variable may be a temporary of the caller.
    const DivertTarget target = throughVariable ? TargetIn(instruction.operand) : DivertTarget{instruction.operand};
    // The frame records how long the output was at the call, so that PopFrame has the frame to
    // trim the function's text by.
    if (instruction.op == Op::CallFunction) Thread().Push(Frame::Kind::Function, _output.Size());
    if (instruction.op == Op::CallTunnel) Thread().Push(Frame::Kind::Tunnel, _output.Size());
    if (throughVariable) return JumpToValue(target);
    Jump(target.address);
}

DivertTarget Interpreter::TargetIn(NameId variable) const {
    const Datum* value = _variables.Read(variable);
    if (value && value->If<DivertTarget>()) return value->As<DivertTarget>();
    throw Error("the variable \"" + _program.variableNames[variable] + "\" holds no divert target");
}

void Interpreter::CallExternal(const Instruction& instruction) {
    const Host::Binding& binding = _host.bindings[instruction.operand];
    if (!binding.function) return CallFallback(instruction.operand);
    // While a checkpoint is held, the call is put off: nothing is popped and the position stays,
    // so the same instruction can run again later with its arguments in place.
    if (binding.lookahead == Lookahead::Unsafe && _checkpoint.IsHeld()) {
        _metUnsafeCall = true;
        return;
    }

    std::vector<Value> arguments(instruction.argumentCount);
    std::generate(arguments.rbegin(), arguments.rend(), [this] { return ToValue(Pop(), _program); });
    Push(ToDatum(binding.function(arguments)));
    Advance();
}

void Interpreter::CallFallback(NameId external) {
    const ContainerId fallback = _program.fallbacks[external];
    if (fallback == kNone) {
        throw Error("the external function \"" + _program.externalNames[external] +
                    "\" is not bound and has no fallback");
    }
    Thread().Push(Frame::Kind::Function, _output.Size());
    Jump(_program.containers[fallback].Start());
}

void Interpreter::Return(Frame::Kind kind) {
    const bool fromTunnel = kind == Frame::Kind::Tunnel;
    if (!Thread().IsInside(kind)) throw Error(fromTunnel ? "->-> outside a tunnel" : "return outside a function");

    // A function leaves its result for the caller; a tunnel may name a place to go on to.
    const Datum onwards = fromTunnel ? Pop() : Datum();
    // The frame goes before the move, so that Advance or the jump works on the caller's position.
    // With no place named, the caller goes on behind its call.
    PopFrame();
    if (onwards.GetType() == Datum::Type::Void) return Advance();
    JumpToValue(onwards.As<DivertTarget>());
}

void Interpreter::PopFrame() {
    // Trimming needs the frame, so it comes before the pop. A tunnel's output is left as it is.
    if (Top().kind == Frame::Kind::Function) Output().TrimFunctionEnd(Top());
    Thread().Pop();
}

/// The new thread takes the divert that follows. The old one waits on it, and steps past it when it runs again.
void Interpreter::StartThread() {
    // Steps onto the divert first, so that the copy and the original both stand on it. When the
    // copy finishes, Advance takes the original past it.
    Advance();
    _budget.SpendOnCopy(Thread().Weight());
    _flow.threads.push_back(Thread());
}

void Interpreter::FinishThread() {
    if (_flow.threads.size() > 1) {
        _flow.threads.pop_back();
        return Advance();
    }
    // The last thread is kept and only loses its position, so the choices offered so far remain.
    // EndFlow replaces the whole flow and drops them too.
    Top().position = kNone;
    _stoppedOnPurpose = true;
}

void Interpreter::EndFlow() {
    _flow = Flow(kNone);
    _stoppedOnPurpose = true;
}

void Interpreter::OfferChoice(const Instruction& instruction) {
    const bool allowed = !instruction.Has(Instruction::kConditional) || Pop().IsTrue();
    std::string text;
    if (instruction.Has(Instruction::kHasChoiceOnlyText)) text = Pop().As<Text>().chars;
    if (instruction.Has(Instruction::kHasStartText)) text.insert(0, Pop().As<Text>().chars);
    const bool usedUp = instruction.Has(Instruction::kOnceOnly) && _visits.ReadCount(instruction.operand) > 0;
    // Refused only after every operand has been popped, so the stack is the same as for a choice
    // that is kept.
    if (!allowed || usedUp) return;

    _budget.SpendOnText(text.size());
    _budget.SpendOnCopy(Thread().Weight());
    _flow.choices.push_back({.text = std::string(TrimBlanks(text)),
                             .target = instruction.operand,
                             .isFallback = instruction.Has(Instruction::kFallback),
                             .thread = Thread()});
}

// Takes the choice by value: the caller's may be an element of the very list that is cleared here.
// The thread goes on from where the choice was offered, so its own `cameFrom` is what the jump is
// counted from.
void Interpreter::Follow(Choice choice) {
    _flow.choices.clear();
    _flow.threads.clear();
    _flow.threads.push_back(std::move(choice.thread));
    Top().position = _program.containers[choice.target].Start();
    _visits.CountJump(Thread().cameFrom, Top().position);
}

void Interpreter::FollowFallback() {
    // One ordinary choice is enough to leave the decision to the player. The test for an empty
    // list is needed because `all_of` is true of no elements. Of several fallbacks, the first
    // offered is taken.
    if (_flow.choices.empty() || !std::ranges::all_of(_flow.choices, &Choice::isFallback)) return;
    Follow(std::move(_flow.choices.front()));
}

}  // namespace ink
