#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "game/prelude.h"

namespace Quorvel {

/// The chime of a stardust pickup, which climbs in pitch for as long as pickups follow each other quickly.
class StardustSound : public Behaviour {
public:
    static constexpr float kSemitone = 1.059463f;

    static void Describe(Schema<StardustSound>& schema);

    void HandleCollect();

    SoundName collectSound;
    float collectInterval = 0.5f;                    ///< A longer gap starts again from the lowest note.
    std::vector<float> pitchMultipliers{kSemitone};  ///< The steps of the scale, taken round and round.
    int maxMultiplyTimes = 12;

private:
    Routine ResetWhenQuiet();

    int _collectCount = 0;
    float _pitch = 1;
    float _countResetTimer = 0;
    RoutineHandle _resetRoutine;
};

}  // namespace Quorvel
