#include "ink/interpreter.h"

#include <utility>

namespace ink {

Interpreter::Interpreter(const Program& program, State& state, const Host& host)
    : _program(program),
      _state(state),
      _flow(state.flow),
      _host(host),
      _variables(program, state),
      _visits(program, state),
      _checkpoint(state) {}

void Interpreter::RunLine() {
    _output.Clear();
    _warnings.clear();
    _budget.Refill(_host.stepLimit);
    _stoppedOnPurpose = _metUnsafeCall = false;
    try {
        RunToLineEnd();
    } catch (const Error& error) {
        if (!_checkpoint.IsHeld()) {
            Abandon();
            throw Error(Located(error.what()));
        }
        // The fault belongs to the next line, which will meet it again.
        BackToLineEnd();
    } catch (...) {
        Abandon();
        throw;
    }
    if (!_host.onWarning) return;
    for (const std::string& warning : _warnings) _host.onWarning(warning);
}

void Interpreter::Take(Choice choice) {
    ++_state.turn;
    Follow(std::move(choice));
}

void Interpreter::GoTo(Address address) {
    _flow = Flow(_program.Landing(address));
    ++_state.turn;
    _visits.CountJump(kNone, Top().position);
}

void Interpreter::RunToLineEnd() {
    while (_flow.CanContinue()) {
        Step();
        if (_metUnsafeCall) return BackToLineEnd();
        if (!_flow.CanContinue()) FollowFallback();
        if (std::exchange(_outputChanged, false) && LineIsComplete()) return BackToLineEnd();
    }
    _checkpoint.Drop();
    CheckStop();
    _output.Render(_output.Size(), _state.line);
}

/// A line feed does not end a line, for glue further on may remove it. So the story runs on from a checkpoint until
/// it writes something that settles the matter.
bool Interpreter::LineIsComplete() {
    if (_output.InString()) return false;
    if (_checkpoint.IsHeld()) {
        const OutputStream::LineEnd fate = _output.FateOf(_lineFeed);
        if (fate != OutputStream::LineEnd::Removed) return fate == OutputStream::LineEnd::Confirmed;
        _checkpoint.Drop();
    }
    _lineFeed = _output.FinalLineFeed();
    if (_lineFeed != kNone && _flow.CanContinue()) {
        _budget.SpendOnCopy(_flow.Weight());
        _checkpoint.Take();
        _warningsAtLineFeed = _warnings.size();
    }
    return false;
}

void Interpreter::BackToLineEnd() {
    _checkpoint.Restore();
    _warnings.resize(_warningsAtLineFeed);
    _output.Render(std::min(_lineFeed + 1, _output.Size()), _state.line);
}

/// A flow may stop only at choices, or because it was told to.
void Interpreter::CheckStop() const {
    if (_flow.threads.size() > 1) throw Error("the story stopped inside a thread");
    if (_stoppedOnPurpose || !_flow.choices.empty()) return;
    if (_flow.Thread().IsInside(Frame::Kind::Tunnel)) throw Error("ran out of content in a tunnel: is a ->-> missing?");
    throw Error("ran out of content: is a -> DONE or -> END missing?");
}

void Interpreter::Abandon() {
    _checkpoint.Drop();
    _flow = Flow(kNone);
    _output.Render(_output.Size(), _state.line);
}

std::string Interpreter::Located(const std::string& message) const {
    return message + " (at " + _program.PathOf(_running) + ")";
}

void Interpreter::Warn(const std::string& message) {
    // More can only come of a loop, and would say nothing new.
    constexpr std::size_t kMaxWarningsPerLine = 100;
    if (_warnings.size() < kMaxWarningsPerLine) _warnings.push_back(Located(message));
}

}  // namespace ink
