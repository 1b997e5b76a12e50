#pragma once

#include "game/prelude.h"

namespace Quorvel {

/// A cloud that can be told to slide away and melt. It is harmless from half way.
class DissolveCloud : public Behaviour {
public:
    static void Describe(Schema<DissolveCloud>& schema);

    void Dissolve();

    float dissolveTime = 1;
    Vec2 dissolveOffset;
};

}  // namespace Quorvel
