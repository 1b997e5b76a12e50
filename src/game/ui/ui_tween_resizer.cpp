/*
 * Tweens the rect's size delta or its object's scale from the present value to a target, and
 * returns the tween so that the caller can chain onto it or cancel it.
 */
#include "game/ui/ui_tween_resizer.h"

namespace Quorvel {

void UITweenResizer::Describe(Schema<UITweenResizer>& schema) {
    schema.Extends<Widget>()
        .Field("resizeMethod", &UITweenResizer::resizeMethod)
        .Field("resizeX", &UITweenResizer::resizeX)
        .Field("resizeY", &UITweenResizer::resizeY)
        .Field("targetX", &UITweenResizer::targetX)
        .Field("targetY", &UITweenResizer::targetY)
        .Field("tweenTime", &UITweenResizer::tweenTime)
        .Field("tweenType", &UITweenResizer::tweenType)
        .Operation("Resize", Overload<>(&UITweenResizer::Resize))
        .Operation("SetScale", &UITweenResizer::SetScale)
        .Operation("SetTargetX", &UITweenResizer::SetTargetX)
        .Operation("SetTargetY", &UITweenResizer::SetTargetY);
}

Tween UITweenResizer::Resize() {
    if (resizeMethod == ResizeMethod::Scale) {
        const Vec3 scale = GetObject().scale;
        // The z scale is carried over, as only x and y have targets.
        return TweenScale(GetObject(), Vec3(TargetFrom(scale), scale.z), tweenTime).Ease(tweenType);
    }
    const Ref<Rect> rect = &GetRect();
    // An axis that is not chosen keeps its present value: from (200, 50), with only `resizeX` set
    // and `targetX` 300, the target is (300, 50).
    const Vec2 size = TargetFrom(rect->SizeDelta());
    return TweenProperty(rect, &Rect::SizeDelta, &Rect::SetSizeDelta, size, tweenTime).Ease(tweenType);
}

}  // namespace Quorvel
