#pragma once

#include "engine/ui/widget.h"
#include "game/prelude.h"

namespace Quorvel {

/// Tweens the size or the scale of its rect, along either axis or both.
class UITweenResizer : public Widget {
public:
    enum class ResizeMethod { SizeDelta, Scale };

    static void Describe(Schema<UITweenResizer>& schema);

    /// Cancels no earlier tween. `callback`, if there is one, runs at the end.
    Tween Resize();
    Tween Resize(std::function<void()> callback) { return Resize().OnComplete(std::move(callback)); }

    void SetScale(float scale) { GetObject().scale = Vec3(scale); }
    void SetTargetX(float value) { targetX = value; }
    void SetTargetY(float value) { targetY = value; }

    ResizeMethod resizeMethod = ResizeMethod::SizeDelta;
    bool resizeX = false;
    bool resizeY = false;
    float targetX = 0;
    float targetY = 0;
    float tweenTime = 0.5f;
    Ease tweenType = Ease::InOutCubic;

private:
    Vec2 TargetFrom(Vec2 current) const { return {resizeX ? targetX : current.x, resizeY ? targetY : current.y}; }
};

}  // namespace Quorvel
