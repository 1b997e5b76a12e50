#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

/// What a routine waits for. Made by `Seconds`, `Until` and the others below.
struct Wait {
    enum class Kind { Frames, GameTime, RealTime, Condition, EndOfFrame };

    bool await_ready() const { return kind == Kind::Condition && test(subject); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const;
    void await_resume() const {}

    Kind kind = Kind::Frames;
    double amount = 0;
    const void* subject = nullptr;
    bool (*test)(const void* subject) = nullptr;
};

/// Each of these waits at least until the next frame.
inline Wait Frames(int count) {
    return {Wait::Kind::Frames, static_cast<double>(count)};
}
inline Wait NextFrame() {
    return Frames(1);
}
inline Wait Seconds(float gameSeconds) {
    return {Wait::Kind::GameTime, gameSeconds};
}
inline Wait RealSeconds(float realSeconds) {
    return {Wait::Kind::RealTime, realSeconds};
}

/// Until this frame has been drawn; or the next one, when it already has.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

namespace detail {

template <bool Wanted, class Condition>
Wait WaitFor(const Condition& condition) {
    return {Wait::Kind::Condition, 0, &condition, [](const void* subject) {
                if constexpr (std::is_invocable_v<const Condition&>) {
                    return (*static_cast<const Condition*>(subject))() == Wanted;
                } else {
                    return *static_cast<const Condition*>(subject) == Wanted;
                }
            }};
}

}  // namespace detail

/// Tests a flag or a predicate at once, and then every frame. The predicate must have a name: GCC 12 destroys a
/// capturing lambda twice when it is a temporary inside `co_await`.
template <class Condition>
Wait Until(const Condition& condition) {
    return detail::WaitFor<true>(condition);
}
template <class Condition>
Wait While(const Condition& condition) {
    return detail::WaitFor<false>(condition);
}
template <class Condition>
void Until(const Condition&&) = delete;
template <class Condition>
void While(const Condition&&) = delete;

class RoutineTask;

/// Steps spread over time: a member function that returns `Routine`, takes its arguments by value and uses
/// `co_await`. `Component::StartRoutine` runs one; awaiting one runs it as a part of the caller.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept;
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    ~Routine() {
        if (_coroutine) _coroutine.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) const;
    void await_resume() const;

private:
    friend class RoutineTask;
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

class Component;

/// A started routine, and what it is waiting for.
class RoutineTask final : public Tracked {
public:
    RoutineTask(Component& owner, Routine routine);

    bool IsRunning() const;
    void Stop() { Expire(); }

    /// Runs the routine up to its next wait.
    void Resume();
    void ResumeIfDue(bool endOfFrame);
    void Suspend(std::coroutine_handle<> coroutine, const Wait& wait);

private:
    bool IsDue() const;

    Ref<Component> _owner;
    std::uint32_t _ownerEpoch;
    Routine _routine;
    std::coroutine_handle<> _waiting;  ///< The routine itself, or the one that it awaits.
    Wait _wait;
    std::uint64_t _firstFrame = 0;
    double _endTime = 0;
};

template <class Promise>
void Wait::await_suspend(std::coroutine_handle<Promise> coroutine) const {
    coroutine.promise().task->Suspend(coroutine, *this);
}

/// Refers to a started routine. One that was never set, or whose routine has ended, is simply not running.
class RoutineHandle {
public:
    bool IsRunning() const { return _task && _task->IsRunning(); }

    /// A routine that stops itself still runs up to its next wait.
    void Stop() const {
        if (_task) _task->Stop();
    }

private:
    friend class Component;

    Ref<RoutineTask> _task;
};

}  // namespace engine
