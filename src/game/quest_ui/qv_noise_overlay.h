#pragma once

#include "game/prelude.h"

namespace Quorvel {

/// The static over a level's view: the graphic on its object, as strong as the level asks.
class QVNoiseOverlay : public Behaviour {
public:
    static void Describe(Schema<QVNoiseOverlay>& schema);

    /// From 0, clear, to 1.
    void SetLevel(float level);

    static inline Ref<QVNoiseOverlay> Instance;

    float changeSpeed = 1;  ///< Alpha a second.

private:
    void Awake() override { Instance = this; }

    Tween _tween;
};

}  // namespace Quorvel
