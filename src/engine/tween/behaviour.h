#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/clock.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {

/// A component that acts over time: the usual base of game code. It reads the clock and owns tweens.
///
/// A sequence of tweens is a routine: `const Tween fade = TweenAlpha(...); co_await While(fade);`.
class Behaviour : public Component {
protected:
    static float DeltaTime() { return Clock::Get().Delta(); }
    static float RealDeltaTime() { return Clock::Get().RealDelta(); }

    /// Seconds of game time since the game began.
    static float GameTime() { return static_cast<float>(Clock::Get().Now()); }

    /// Calls `apply` with each value on the way from `from` to `to`.
    Tween TweenValue(float from, float to, float seconds, std::function<void(float)> apply);

    template <class Self>
    Tween TweenValue(float from, float to, float seconds, void (Self::*apply)(float)) {
        return TweenValue(from, to, seconds, std::bind_front(apply, static_cast<Self*>(this)));
    }

    /// Calls `callback` after a while, also if the object has been deactivated meanwhile.
    Tween DelayedCall(float seconds, std::function<void()> callback);

    /// Moves what `get` reads from `target` to `to`, through `set`. It does nothing once the target is gone.
    template <class Target, class Value, class Getter, class Setter>
    Tween TweenProperty(Ref<Target> target, Getter get, Setter set, Value to, float seconds) {
        const auto from = std::make_shared<Value>();
        const auto begin = [=] {
            if (target) *from = std::invoke(get, *target);
            return Distance(*from, to);
        };
        const auto apply = [=](float t) {
            if (target) std::invoke(set, *target, t == 1 ? to : Lerp(*from, to, t));
        };
        return Tweens::Get().Add(*this, seconds, begin, apply);
    }

    /// Any data member: `TweenField(camera, &VirtualCamera::fieldOfView, 45.0f, 0.6f)`.
    template <class Target, class Value, class Class>
    Tween TweenField(Ref<Target> target, Value Class::*field, std::type_identity_t<Value> to, float seconds) {
        const auto set = [field](Target& self, const Value& value) { self.*field = value; };
        return TweenProperty(target, field, set, to, seconds);
    }

    /// The alpha of anything that has a `color`, or else an `alpha`.
    template <class Target>
    Tween TweenAlpha(Ref<Target> target, float to, float seconds) {
        if constexpr (requires { target->color; }) {
            const auto get = [](const Target& self) { return self.color.a; };
            const auto set = [](Target& self, float alpha) { self.color.a = alpha; };
            return TweenProperty(target, get, set, to, seconds);
        } else {
            return TweenField(target, &Target::alpha, to, seconds);
        }
    }

    template <class Target>
    Tween TweenColor(Ref<Target> target, Color to, float seconds) {
        return TweenField(target, &Target::color, to, seconds);
    }

    Tween TweenScale(Object& target, Vec3 to, float seconds);
    Tween TweenScale(Object& target, float to, float seconds) { return TweenScale(target, Vec3(to), seconds); }

    /// To a position in the world.
    Tween TweenMove(Object& target, Vec3 to, float seconds);

private:
    template <class Value>
    static float Distance(const Value& from, const Value& to) {
        return glm::length(to - from);
    }
    static float Distance(const Color& from, const Color& to);
};

}  // namespace engine
