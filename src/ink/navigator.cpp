#include "ink/navigator.h"

#include <algorithm>

namespace ink {

Navigator::Navigator(const Program& program, State& state, Draft& draft)
    : _program(program), _state(state), _flow(state.flow), _draft(draft), _visits(program, state) {}

void Navigator::Advance() {
    while (_flow.CanContinue()) {
        MoveTo(Position() + 1);
        if (_program.code[Position()].op != Op::EndOfContent) return;

        Position() = kNone;
        if (Thread().IsInside(Frame::Kind::Function)) {
            PopFrame();
            if (Thread().Top().inExpression) _flow.operands.Push({});
        } else if (_flow.threads.size() > 1) {
            _flow.threads.pop_back();
        }
    }
}

void Navigator::Enter(ContainerId container) {
    _visits.CountEntry(container);
    if (_program.containers[container].content.empty()) return Advance();
    ++Position();
}

void Navigator::Jump(Address target) {
    MoveTo(target);
    _visits.CountJump(Thread().cameFrom, target);
}

/// Through a value, a named container is entered from its top, and those around it count no visit.
void Navigator::JumpToValue(DivertTarget target) {
    if (_program.StartsNamedContainer(target.address)) return MoveTo(target.address);
    Jump(target.address);
}

void Navigator::BeginCall(Frame::Kind kind) {
    Thread().Push(kind, _draft.output.Size());
}

void Navigator::Return(Frame::Kind kind) {
    const bool fromTunnel = kind == Frame::Kind::Tunnel;
    if (!Thread().IsInside(kind)) throw Error(fromTunnel ? "->-> outside a tunnel" : "return outside a function");

    // A function leaves its result for the caller; a tunnel may name a place to go on to.
    const Datum onwards = fromTunnel ? _flow.operands.Pop() : Datum();
    PopFrame();
    if (onwards.GetType() == Datum::Type::Void) return Advance();
    JumpToValue(onwards.As<DivertTarget>());
}

/// The new thread takes the divert that follows. The old one waits on it, and steps past it when it runs again.
void Navigator::StartThread() {
    Advance();
    _draft.budget.SpendOnKeeping(Thread().Weight());
    _flow.threads.push_back(Thread());
}

void Navigator::FinishThread() {
    if (_flow.threads.size() > 1) {
        _flow.threads.pop_back();
        return Advance();
    }
    Position() = kNone;
    _draft.stoppedOnPurpose = true;
}

void Navigator::EndFlow() {
    _flow = Flow(kNone);
    _draft.stoppedOnPurpose = true;
}

void Navigator::Choose(Choice choice) {
    ++_state.turn;
    Follow(std::move(choice));
}

void Navigator::GoTo(Address target) {
    ++_state.turn;
    _flow = Flow(kNone);
    Jump(_program.Landing(target));
}

void Navigator::FollowFallback() {
    if (_flow.choices.empty() || !std::ranges::all_of(_flow.choices, &Choice::isFallback)) return;
    Follow(std::move(_flow.choices.front()));
}

void Navigator::MoveTo(Address target) {
    Thread().cameFrom = Position() == kNone ? kNone : _program.code[Position()].container;
    Position() = target;
}

void Navigator::PopFrame() {
    if (Thread().IsInside(Frame::Kind::Function)) _draft.output.TrimFunctionEnd(Thread().Top());
    Thread().Pop();
}

void Navigator::Follow(Choice choice) {
    _flow.choices.clear();
    _flow.threads.clear();
    _flow.threads.push_back(std::move(choice.thread));
    Position() = _program.containers[choice.target].Start();
    _visits.CountJump(Thread().cameFrom, Position());
}

}  // namespace ink
