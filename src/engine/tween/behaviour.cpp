/*
 * Builds the `begin` and `apply` functions of common tweens and hands them to `Tweens`, with this
 * component as owner.
 */
#include "engine/tween/behaviour.h"

namespace engine {

Tween Behaviour::TweenValue(float from, float to, float seconds, std::function<void(float)> apply) {
    // Rounding in `Lerp` could miss the end, so a progress of exactly 1 passes `to` itself.
    return Tweens::Get().Add(
        *this, seconds, [from, to] { return Distance(from, to); },
        [from, to, apply = std::move(apply)](float t) { apply(t == 1 ? to : Lerp(from, to, t)); });
}

Tween Behaviour::DelayedCall(float seconds, std::function<void()> callback) {
    return TweenValue(0, 1, seconds, [](float) {}).OnComplete(std::move(callback));
}

Tween Behaviour::TweenScale(Object& target, Vec3 to, float seconds) {
    return TweenField(Ref(&target), &Object::scale, to, seconds);
}

Tween Behaviour::TweenMove(Object& target, Vec3 to, float seconds) {
    return TweenProperty(Ref(&target), &Object::WorldPosition, &Object::SetWorldPosition, to, seconds);
}

// Alpha counts as a fourth channel, so a pure fade has a length for `Speed` to divide.
float Behaviour::Distance(const Color& from, const Color& to) {
    const Color change = to - from;
    return glm::length(Vec4(change.r, change.g, change.b, change.a));
}

}  // namespace engine
