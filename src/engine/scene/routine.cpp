/*
 * Runs coroutines in steps, one wait at a time. A RoutineTask owns the outermost Routine and
 * remembers in _waiting which coroutine to resume, since a routine may await another. A wait
 * reaches Suspend, which notes when it ends, and ResumeIfDue later tests that and continues.
 */
#include "engine/scene/routine.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/scene/component.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(
    std::coroutine_handle<promise_type> self) const noexcept {
    const promise_type& promise = self.promise();
    // The awaiting routine goes on within the same resume, without waiting for a frame.
    if (promise.caller) return promise.caller;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> caller) const {
    _coroutine.promise().caller = caller;
    // Handed down, so that a wait inside the inner routine suspends the same task.
    _coroutine.promise().task = caller.promise().task;
    return _coroutine;
}

void Routine::await_resume() const {
    if (const auto& failure = _coroutine.promise().failure) std::rethrow_exception(failure);
}

RoutineTask::RoutineTask(Component& owner, Routine routine)
    : _owner(&owner), _ownerEpoch(owner._routineEpoch), _routine(std::move(routine)), _waiting(_routine._coroutine) {
    _routine._coroutine.promise().task = this;
}

bool RoutineTask::IsRunning() const {
    // A new epoch on the owner ends the tasks started under the old one, without a visit to each.
    return IsAlive() && _owner && _owner->_routineEpoch == _ownerEpoch;
}

void RoutineTask::Resume() {
    _owner->Guard([this] {
        _waiting.resume();
        if (!_routine._coroutine.done()) return;
        // Stopped before the failure is rethrown into Guard, so a routine that threw counts as
        // ended too.
        Stop();
        _routine.await_resume();
    });
}

void RoutineTask::ResumeIfDue(bool endOfFrame) {
    if (!IsRunning() || endOfFrame != (_wait.kind == Wait::Kind::EndOfFrame)) return;

    bool due = false;
    // A condition is game code. One that throws ends its routine, or it would throw again in every frame.
    if (!_owner->Guard([&] { due = IsDue(); })) Stop();
    if (due) Resume();
}

void RoutineTask::Suspend(std::coroutine_handle<> coroutine, const Wait& wait) {
    const Clock& clock = Clock::Get();
    _waiting = coroutine;
    _wait = wait;
    // At frame 10, Frames(3) gives 13 and Frames(0) gives 11, as a wait lasts at least until the
    // next frame.
    _firstFrame = clock.Frame() + (wait.kind == Wait::Kind::Frames ? std::max(static_cast<int>(wait.amount), 1) : 1);
    _endTime = (wait.kind == Wait::Kind::RealTime ? clock.RealNow() : clock.Now()) + wait.amount - Clock::kTolerance;
}

bool RoutineTask::IsDue() const {
    const Clock& clock = Clock::Get();
    const bool laterFrame = clock.Frame() >= _firstFrame;
    switch (_wait.kind) {
        case Wait::Kind::Frames: return laterFrame;
        case Wait::Kind::GameTime: return laterFrame && clock.Now() >= _endTime;
        case Wait::Kind::RealTime: return laterFrame && clock.RealNow() >= _endTime;
        case Wait::Kind::Condition: return laterFrame && _wait.test(_wait.subject);
        // Needs no later frame, because ResumeIfDue lets this kind through just in the
        // end-of-frame pass.
        case Wait::Kind::EndOfFrame: return true;
    }
    return false;
}

}  // namespace engine
