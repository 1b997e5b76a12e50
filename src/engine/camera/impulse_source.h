#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Shakes the live camera. An impulse swells, holds and dies away on game time; impulses that overlap add up.
///
///     ImpulseSource: {amplitude: 0.15, frequency: 20, sustainTime: 0.05, decayTime: 0.3}
class ImpulseSource : public Component {
public:
    static void Describe(Schema<ImpulseSource>& schema);

    void GenerateImpulse();

    float Duration() const { return attackTime + sustainTime + decayTime; }

    /// The time envelope, in 0..1.
    float StrengthAt(float age) const;

    Vec2 amplitude{0.1f};  ///< The furthest that the camera goes sideways and up, in world units.
    float frequency = 15;  ///< Swings a second.
    float attackTime = 0;
    float sustainTime = 0.1f;
    float decayTime = 0.3f;
};

}  // namespace engine
