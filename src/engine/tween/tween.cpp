/*
 * Runs each tween as a task that `Tweens` holds and advances, and drops once it has ended. A task
 * counts its time up from minus its delay, reads its start value on reaching zero, then applies
 * eased progress until it has applied exactly 1. The `Tween` handle only changes settings on the
 * task.
 */
#include "engine/tween/tween.h"

#include "engine/core/clock.h"
#include "engine/scene/component.h"

namespace engine {

TweenTask::TweenTask(Component& owner, float duration, Begin begin, Apply apply)
    : _owner(&owner),
      _begin(std::move(begin)),
      _apply(std::move(apply)),
      _bornInFrame(Clock::Get().Frame()),
      _duration(duration) {}

void TweenTask::Advance() {
    if (!IsRunning()) return;

    // The frame that made the tween had passed before it, so in that frame it only shows its first value.
    const Clock& clock = Clock::Get();
    if (clock.Frame() != _bornInFrame) _elapsed += _realTime ? clock.RealDelta() : clock.Delta();
    if (_elapsed + Clock::kTolerance < 0) return;

    // When `Guard` returns false, the tween ends and takes no further step.
    if (!_owner->Guard([this] { Step(); })) Expire();
}

void TweenTask::Start() {
    _started = true;
    const float distance = _begin();
    // 90 units at 30 a second take 3 seconds.
    if (_speed > 0) _duration = distance / _speed;
}

void TweenTask::Step() {
    // Any of the callbacks may cancel the tween or destroy its owner.
    if (!_started) Start();
    if (!IsRunning()) return;

    // A duration of zero finishes on the first step, so the division below never sees it.
    const bool finished = _elapsed + Clock::kTolerance >= _duration;
    _apply(finished ? 1 : Eased(_ease, static_cast<float>(_elapsed) / _duration));
    if (!finished || !IsRunning()) return;

    // The expired task stays in the list until the sweep in `Tweens::Advance`, so the callback it
    // holds outlives its own call.
    Expire();
    if (_onComplete) _onComplete();
}

Tween Tween::Ease(engine::Ease ease) const {
    _task->_ease = ease;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    _task->_elapsed = -std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::RealTime(bool realTime) const {
    _task->_realTime = realTime;
    return *this;
}

Tween Tween::Speed(float unitsPerSecond) const {
    _task->_speed = unitsPerSecond;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    _task->_onComplete = std::move(callback);
    return *this;
}

void Tween::Cancel() const {
    if (_task) _task->Expire();
}

Tween Tweens::Add(Component& owner, float duration, TweenTask::Begin begin, TweenTask::Apply apply) {
    return Tween(
        *_tasks.emplace_back(std::make_unique<TweenTask>(owner, duration, std::move(begin), std::move(apply))));
}

void Tweens::Advance() {
    // The count is fixed beforehand, so tweens added by a callback wait for the next call. Adding
    // may move the vector's storage, hence indices, not iterators.
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) _tasks[i]->Advance();
    std::erase_if(_tasks, [](const auto& task) { return !task->IsRunning(); });
}

}  // namespace engine
