/*
 * Fires the impulse source in an endless loop that runs from OnEnable to OnDisable.
 */
#include "game/effects/constant_impulse.h"

#include "engine/camera/impulse_source.h"

namespace Quorvel {

void ConstantImpulse::Describe(Schema<ConstantImpulse>& schema) {
    schema.Needs<ImpulseSource>();
}

Routine ConstantImpulse::Shake() {
    const Ref<ImpulseSource> source = Get<ImpulseSource>();
    // Worked out once for each enabling; attack 0.2 and sustain 0.3 give an impulse every 0.5
    // seconds.
    const float interval = source->attackTime + source->sustainTime;
    while (true) {
        source->GenerateImpulse();
        co_await Seconds(interval);
    }
}

}  // namespace Quorvel
