#pragma once

#include "game/prelude.h"

namespace Quorvel {

/// Lets events tween the scale of its object.
class ObjectScaler : public Behaviour {
public:
    static void Describe(Schema<ObjectScaler>& schema);

    void Scale();

    bool setFrom = false;  ///< Whether it starts at `from`, and not at the present scale.
    Vec3 from;
    Vec3 to{1};
    float tweenTime = 0.3f;
    Ease tweenType = Ease::OutCubic;
};

}  // namespace Quorvel
