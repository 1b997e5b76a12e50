#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"

namespace engine {

class Component;

/// One change spread over time. Game code sees it only through a `Tween`.
class TweenTask final : public Tracked {
public:
    /// Reads the start value, and returns how far it is from the end value.
    using Begin = std::function<float()>;
    using Apply = std::function<void(float easedProgress)>;

    TweenTask(Component& owner, float duration, Begin begin, Apply apply);

    bool IsRunning() const { return IsAlive() && _owner; }
    void Advance();

private:
    friend class Tween;
    using Tracked::Expire;

    void Start();
    void Step();

    Ref<Component> _owner;
    Begin _begin;
    Apply _apply;
    std::function<void()> _onComplete;
    double _elapsed = 0;  ///< Negative during the delay.
    std::uint64_t _bornInFrame;
    float _duration;
    float _speed = 0;
    Ease _ease = Ease::Linear;
    bool _realTime = false;
    bool _started = false;
};

/// Refers to a tween, to shape it right after it was made or to cancel it later. One that was never set, or whose
/// tween has ended, is simply not running.
///
/// A tween is linear and on game time unless told. It reads its start value when its delay ends, goes on while its
/// object is inactive, and ends with its owner.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenTask& task) : _task(&task) {}

    Tween Ease(engine::Ease ease) const;
    Tween Delay(float seconds) const;
    Tween RealTime(bool realTime = true) const;

    /// The tween takes as long as it needs at this many units a second, in place of its duration.
    Tween Speed(float unitsPerSecond) const;

    /// Called after the last value has been applied. The tween no longer runs by then.
    Tween OnComplete(std::function<void()> callback) const;

    bool IsRunning() const { return _task && _task->IsRunning(); }

    /// Leaves the value where it is, and runs no completion.
    void Cancel() const;

    /// Lets a routine wait for the end: `co_await While(fade)`.
    bool operator()() const { return IsRunning(); }

private:
    Ref<TweenTask> _task;
};

/// Advances all tweens once a frame, oldest first.
class Tweens : public Service<Tweens> {
public:
    Tween Add(Component& owner, float duration, TweenTask::Begin begin, TweenTask::Apply apply);
    void Advance();

private:
    std::vector<std::unique_ptr<TweenTask>> _tasks;
};

}  // namespace engine
