#pragma once

#include "game/prelude.h"

namespace Quorvel {

/// Has the particle system on its object, which a canvas draws, answer a tap with a ring.
class TitleClickRingEffect : public Component {
public:
    static void Describe(Schema<TitleClickRingEffect>& schema);

    void Emit(Vec2 screenPoint) const;
};

}  // namespace Quorvel
