/*
 * Describes the mover and starts its slide. `Move` picks the tween by the two axis flags, then
 * gives it the shared ease and delay.
 */
#include "game/ui/ui_tween_mover.h"

namespace Quorvel {

void UITweenMover::Describe(Schema<UITweenMover>& schema) {
    schema.Extends<Widget>()
        .Field("moveX", &UITweenMover::moveX)
        .Field("moveY", &UITweenMover::moveY)
        .Field("targetX", &UITweenMover::targetX)
        .Field("targetY", &UITweenMover::targetY)
        .Field("targetPosition", &UITweenMover::targetPosition)
        .Field("delayTime", &UITweenMover::delayTime)
        .Field("tweenTime", &UITweenMover::tweenTime)
        .Field("tweenType", &UITweenMover::tweenType)
        .Operation("Move", &UITweenMover::Move)
        .Operation("SetTargetX", &UITweenMover::SetTargetX)
        .Operation("SetTargetY", &UITweenMover::SetTargetY)
        .Operation("SetTargetPosition", &UITweenMover::SetTargetPosition);
}

void UITweenMover::Move() {
    const Ref<Rect> rect = &GetRect();
    Tween move;
    if (moveX && moveY) {
        // Both axes share one tween on the whole position, which reads `targetPosition`; the
        // one-axis cases below read `targetX` or `targetY` instead.
        move = TweenField(rect, &Rect::anchoredPosition, targetPosition, tweenTime);
    } else if (moveX) {
        move = TweenProperty(rect, &Rect::X, &Rect::SetX, targetX, tweenTime);
    } else if (moveY) {
        move = TweenProperty(rect, &Rect::Y, &Rect::SetY, targetY, tweenTime);
    } else {
        // With neither axis chosen there is no tween to configure.
        return;
    }
    // A negative delay counts as none: -0.5 becomes 0.
    move.Ease(tweenType).Delay(std::max(delayTime, 0.0f));
}

}  // namespace Quorvel
