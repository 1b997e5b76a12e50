/*
 * Evaluates both curves at one value, then lets the resulting volume choose between playing and
 * pausing the source.
 */
#include "game/effects/loop_sound.h"

namespace Quorvel {
namespace {

constexpr float kInaudible = 0.003f;

}  // namespace

void DriveLoopSound(AudioSource& source, const Curve& volumeCurve, const Curve& pitchCurve, float value) {
    source.volume = volumeCurve.Evaluate(value);
    source.pitch = pitchCurve.Evaluate(value);
    // The comparison is strict, so a volume of exactly 0.003 pauses.
    if (source.volume > kInaudible) {
        source.Play();
    } else {
        source.Pause();
    }
}

}  // namespace Quorvel
