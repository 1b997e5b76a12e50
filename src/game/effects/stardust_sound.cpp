/*
 * Plays the pickup sound, raising the pitch for the next one, while a single routine counts down
 * the quiet time and then resets the pitch and the count.
 */
#include "game/effects/stardust_sound.h"

namespace Quorvel {

void StardustSound::Describe(Schema<StardustSound>& schema) {
    schema.Field("collectSound", &StardustSound::collectSound)
        .Field("collectInterval", &StardustSound::collectInterval)
        .Field("pitchMultipliers", &StardustSound::pitchMultipliers)
        .Field("maxMultiplyTimes", &StardustSound::maxMultiplyTimes)
        .Operation("HandleCollect", &StardustSound::HandleCollect);
}

void StardustSound::HandleCollect() {
    Audio::Get().Play(this, collectSound, 1, _pitch);
    // The sound has already played, so the first is at pitch 1 and the second at 1.059463. Twelve
    // such steps reach about 2, an octave up, where the pitch stays.
    if (_collectCount < maxMultiplyTimes && !pitchMultipliers.empty()) {
        _pitch *= pitchMultipliers[static_cast<std::size_t>(_collectCount) % pitchMultipliers.size()];
        ++_collectCount;
    }

    _countResetTimer = collectInterval;
    // A routine that is still running simply sees the refilled timer.
    if (!_resetRoutine.IsRunning()) StartRoutine(_resetRoutine, ResetWhenQuiet());
}

Routine StardustSound::ResetWhenQuiet() {
    while (_countResetTimer > 0) {
        co_await NextFrame();
        _countResetTimer -= DeltaTime();
    }
    _collectCount = 0;
    _pitch = 1;
}

}  // namespace Quorvel
