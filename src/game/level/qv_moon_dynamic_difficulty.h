#pragma once

#include <vector>

#include "game/prelude.h"

namespace Quorvel {

/// Fits the time of each leg of the moon level to the player. Deaths and time-ups lower the difficulty, legs with time
/// to spare raise it, and each leg pays stardust for its speed. Deaths and legs count while the timer is on display.
class QVMoonDynamicDifficulty : public Component {
public:
    static constexpr int kEasiest = 1;
    static constexpr int kHardest = 9;

    static inline Ref<QVMoonDynamicDifficulty> Instance;

    static void Describe(Schema<QVMoonDynamicDifficulty>& schema);

    int Difficulty() const { return _difficulty; }

    /// The seconds allowed for the leg that is about to start, whose base time is `time`.
    float CalculateTime(float time);

    std::vector<float> timeMultipliers;  ///< One for each difficulty, from the easiest.
    float minTime = 10.5f;
    float dieCountInterval = 5.5f;         ///< A death this soon after another hardly counts.
    std::vector<float> goDownMultipliers;  ///< Damp any change, by how many times in a row the difficulty fell.
    float changeLevelPoints = 10.2f;
    int baseAward = 24;
    float maxAwardMultiplier = 2.5f;

private:
    /// What has gone wrong since the leg began, or since the difficulty last fell.
    struct GoDownData {
        float playerDiePoints = 0;
        float dieTimer = 0;
        int dieCombo = 0;
        int timeUpCount = 0;
    };

    void Awake() override { Instance = this; }
    void Start() override;
    void FixedUpdate() override;

    void HandlePlayerDie();
    void HandleTimeUp();
    void HandleActivateNewIntel();
    void EvaluateDifficultyDown();
    void EvaluateDifficultyUp();
    void GiveAward() const;
    bool IsEnoughToChange(float points) const;

    int _difficulty = 5;
    GoDownData _down;
    std::size_t _goDownCombo = 0;
    float _goUpPoints = 0;
    float _cacheTotalTime = 0;
};

}  // namespace Quorvel
