/*
 * Records each impulse in the camera rig as its source and start time, and supplies the envelope
 * by which the rig scales the shake. The settings are read as the impulse runs, so a change
 * reaches one already under way.
 */
#include "engine/camera/impulse_source.h"

#include "engine/camera/camera_rig.h"
#include "engine/core/clock.h"

namespace engine {

void ImpulseSource::Describe(Schema<ImpulseSource>& schema) {
    schema.Field("amplitude", &ImpulseSource::amplitude)
        .Field("frequency", &ImpulseSource::frequency)
        .Field("attackTime", &ImpulseSource::attackTime)
        .Field("sustainTime", &ImpulseSource::sustainTime)
        .Field("decayTime", &ImpulseSource::decayTime)
        .Operation("GenerateImpulse", &ImpulseSource::GenerateImpulse);
}

void ImpulseSource::GenerateImpulse() {
    CameraRig::Get()._impulses.push_back({this, Clock::Get().Now()});
}

float ImpulseSource::StrengthAt(float age) const {
    if (age < attackTime) return Eased(Ease::InOutSine, age / attackTime);
    // With the default times, an age of 0.25 is 0.15 into the decay of 0.3, which gives half
    // strength.
    const float decayed = age - attackTime - sustainTime;
    return decayed <= 0 ? 1 : 1 - Eased(Ease::InOutSine, decayed / decayTime);
}

}  // namespace engine
