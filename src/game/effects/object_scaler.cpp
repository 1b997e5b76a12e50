/*
 * Tweens the object's scale to a set target, on demand, with an optional jump to a set starting
 * scale.
 */
#include "game/effects/object_scaler.h"

namespace Quorvel {

void ObjectScaler::Describe(Schema<ObjectScaler>& schema) {
    schema.Field("setFrom", &ObjectScaler::setFrom)
        .Field("from", &ObjectScaler::from)
        .Field("to", &ObjectScaler::to)
        .Field("tweenTime", &ObjectScaler::tweenTime)
        .Field("tweenType", &ObjectScaler::tweenType)
        .Operation("Scale", &ObjectScaler::Scale);
}

void ObjectScaler::Scale() {
    // The jump comes before the tween is made, so that the tween can set out from it.
    if (setFrom) GetObject().scale = from;
    TweenScale(GetObject(), to, tweenTime).Ease(tweenType);
}

}  // namespace Quorvel
