#pragma once

#include "ink/draft.h"
#include "ink/state.h"
#include "ink/visit_counter.h"

namespace ink {

/// Moves the current flow through the story: onwards, by diverts, into and out of calls and threads, and by choices.
class Navigator {
public:
    Navigator(const Program& program, State& state, Draft& draft);

    /// Moves on by one instruction. Where the content ends, a function returns and a thread finishes.
    void Advance();
    /// Runs into the container from its top.
    void Enter(ContainerId container);
    void Jump(Address target);
    void JumpToValue(DivertTarget target);

    /// Opens a frame; the jump that follows says where the call goes.
    void BeginCall(Frame::Kind kind);
    void Return(Frame::Kind kind);

    void StartThread();
    void FinishThread();
    void EndFlow();

    /// Each of these two begins a turn. The second starts the flow afresh.
    void Choose(Choice choice);
    void GoTo(Address target);
    /// Takes the first fallback choice, if those are the only choices.
    void FollowFallback();

private:
    void MoveTo(Address target);
    void PopFrame();
    void Follow(Choice choice);

    CallStack& Thread() { return _flow.Thread(); }
    Address& Position() { return Thread().Top().position; }

    const Program& _program;
    State& _state;
    Flow& _flow;
    Draft& _draft;
    VisitCounter _visits;
};

}  // namespace ink
