/*
 * Runs the story until one line is finished. A line feed is not final until a word or tag follows,
 * so `LineIsComplete` takes a checkpoint there and the story runs on. `BackToLineEnd` then undoes
 * what ran too far, and the next call runs it again.
 */
#include "ink/runner.h"

#include <algorithm>

namespace ink {

Runner::Runner(const Program& program, State& state, const Host& host)
    : _program(program),
      _state(state),
      _host(host),
      _navigator(program, state, _draft),
      _interpreter(program, state, _draft, _navigator, host),
      _checkpoint(state) {}

void Runner::RunLine() {
    _draft.Begin(_host.stepLimit);
    try {
        RunToLineEnd();
    } catch (const Error& error) {
        if (!_checkpoint.IsHeld()) {
            Abandon();
            throw Error(_program.Locate(error.what(), _lastStep));
        }
        // The fault belongs to the next line, which will meet it again.
        BackToLineEnd();
    } catch (...) {
        Abandon();
        throw;
    }
    if (!_host.onWarning) return;
    for (const std::string& warning : _draft.warnings) _host.onWarning(warning);
}

void Runner::RunToLineEnd() {
    while (_state.flow.CanContinue()) {
        // Steps taken under a checkpoint may be undone and repeated, so one that is reported as
        // unsafe ends the line instead.
        if (_checkpoint.IsHeld() && _interpreter.NextStepIsUnsafe()) return BackToLineEnd();
        // Noted before the step, which may move the flow, so that an error names the instruction
        // that raised it.
        _lastStep = _state.flow.Position();
        _interpreter.Step();
        if (!_state.flow.CanContinue()) _navigator.FollowFallback();
        if (_draft.output.TakeChange() && LineIsComplete()) return BackToLineEnd();
    }
    _checkpoint.Drop();
    CheckStop();
    _draft.output.Render(_draft.output.Size(), _state.line);
}

bool Runner::LineIsComplete() {
    const OutputStream& output = _draft.output;
    if (output.InString()) return false;
    if (_checkpoint.IsHeld()) {
        const OutputStream::LineEnd fate = output.FateOf(_lineFeed);
        // While the line feed is open this gives false and the story runs on. If it was removed,
        // the checkpoint is out of date, and a new final line feed is sought.
        if (fate != OutputStream::LineEnd::Removed) return fate == OutputStream::LineEnd::Confirmed;
        _checkpoint.Drop();
    }
    _lineFeed = output.FinalLineFeed();
    if (_lineFeed != kNone && _state.flow.CanContinue()) {
        _draft.budget.SpendOnCopying(_state.flow.Weight());
        _checkpoint.Take();
        _warningsAtLineFeed = _draft.warnings.size();
    }
    return false;
}

void Runner::BackToLineEnd() {
    _checkpoint.Restore();
    // The checkpoint does not cover the draft, so warnings from the undone steps are cut here;
    // running those steps again can raise them anew.
    _draft.warnings.resize(_warningsAtLineFeed);
    _draft.output.Render(std::min(_lineFeed + 1, _draft.output.Size()), _state.line);
}

/// A flow may stop only at choices, or because it was told to.
void Runner::CheckStop() const {
    Flow& flow = _state.flow;
    if (_draft.stoppedOnPurpose || !flow.choices.empty()) return;
    if (flow.Thread().IsInside(Frame::Kind::Tunnel)) throw Error("ran out of content in a tunnel: is a ->-> missing?");
    throw Error("ran out of content: is a -> DONE or -> END missing?");
}

// Ending the flow keeps the next call from running into the same error, and the text so far still
// reaches the line.
void Runner::Abandon() {
    _checkpoint.Drop();
    _navigator.EndFlow();
    _draft.output.Render(_draft.output.Size(), _state.line);
}

}  // namespace ink
