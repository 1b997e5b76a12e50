#pragma once

#include "engine/ui/widget.h"
#include "game/prelude.h"

namespace Quorvel {

/// Slides its rect: to `targetPosition` along both axes, or to `targetX` or `targetY` along one.
class UITweenMover : public Widget {
public:
    static void Describe(Schema<UITweenMover>& schema);

    void Move();

    void SetTargetX(float x) { targetX = targetPosition.x = x; }
    void SetTargetY(float y) { targetY = targetPosition.y = y; }
    void SetTargetPosition(Vec2 position) { targetPosition = position; }

    bool moveX = true;
    bool moveY = true;
    float targetX = 0;
    float targetY = 0;
    Vec2 targetPosition;
    float delayTime = 0;
    float tweenTime = 1;
    Ease tweenType = Ease::InOutCubic;
};

}  // namespace Quorvel
