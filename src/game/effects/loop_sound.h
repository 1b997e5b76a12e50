#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/curve.h"
#include "game/prelude.h"

namespace Quorvel {

/// Sets a looping source's volume and pitch from two curves at `value`. The source plays only while it can be heard;
/// it needs no starting beforehand.
void DriveLoopSound(AudioSource& source, const Curve& volumeCurve, const Curve& pitchCurve, float value);

}  // namespace Quorvel
