/*
 * Keeps a difficulty from 1 to 9 that scales the time of each leg. Deaths and time-ups gather
 * points in _down, and enough of them lower the difficulty at once. Reaching a new link pays the
 * award, adds points for time left and few deaths, and then clears _down for the next leg. A new
 * difficulty shows only at the next CalculateTime, not in a countdown that is already running.
 */
#include "game/level/qv_moon_dynamic_difficulty.h"

#include "game/level/intel_checkpoint.h"
#include "game/level/qv_level_timer.h"
#include "game/level/qv_player_controller.h"
#include "game/level/qv_player_life.h"
#include "game/level/qv_stardust_manager.h"
#include "game/quest_ui/qv_level_timer_ui.h"

namespace Quorvel {
namespace {

constexpr float kQuickDeathPoints = 0.15f;
// At a damping of 1 and the default threshold of 10.2, a single time-up falls just short. One
// spaced death on top makes 11 and lowers the difficulty.
constexpr float kTimeUpPoints = 10;

/// Keeps a whole award that came out a hair too high from being rounded up.
constexpr float kAwardRounding = 0.0001f;

/// A leg with no more death points than this was flown cleanly.
constexpr float kCleanLeg = 5;

// The first five deaths in a row count 1 each, the next ten 1.5, later ones 2. At a damping of 1
// the ninth brings the sum to 11 and passes the default 10.2.
float PointsForSpacedDeath(int earlierInARow) {
    if (earlierInARow < 5) return 1;
    return earlierInARow < 15 ? 1.5f : 2;
}

// The bounds are about a third and a seventh of the countdown: 12 of 30 seconds left is 0.4 and
// earns 14.
float UpPointsForTimeLeft(float fraction) {
    if (fraction > 0.3333f) return 14;
    return fraction > 0.143f ? 7 : 0;
}

float UpPointsForDeaths(float diePoints) {
    if (diePoints <= kCleanLeg) return 5;
    return diePoints <= 11 ? 2 : 0;
}

float AwardFactorForDeaths(float diePoints) {
    if (diePoints <= kCleanLeg) return 1.05f;
    return diePoints <= 15 ? 1 : 0.9f;
}

bool IsTimerOnDisplay() {
    return QVLevelTimerUI::Instance->Active();
}

}  // namespace

void QVMoonDynamicDifficulty::Describe(Schema<QVMoonDynamicDifficulty>& schema) {
    schema.Required("timeMultipliers", &QVMoonDynamicDifficulty::timeMultipliers)
        .Field("minTime", &QVMoonDynamicDifficulty::minTime)
        .Field("dieCountInterval", &QVMoonDynamicDifficulty::dieCountInterval)
        .Required("goDownMultipliers", &QVMoonDynamicDifficulty::goDownMultipliers)
        .Field("changeLevelPoints", &QVMoonDynamicDifficulty::changeLevelPoints)
        .Field("baseAward", &QVMoonDynamicDifficulty::baseAward)
        .Field("maxAwardMultiplier", &QVMoonDynamicDifficulty::maxAwardMultiplier);
}

float QVMoonDynamicDifficulty::CalculateTime(float time) {
    // The unscaled base time is kept for GiveAward, which compares the finished leg with every
    // difficulty's time.
    _cacheTotalTime = time;
    // Difficulty 5 reads index 4. A list with too few entries makes at() throw. With the default
    // minTime, a scaled time of 9.6 is raised to 10.5.
    return std::max(timeMultipliers.at(_difficulty - kEasiest) * time, minTime);
}

void QVMoonDynamicDifficulty::Start() {
    // The singletons used here are set in Awake, so subscribing waits until Start.
    QVPlayerController::Instance->Get<QVPlayerLife>()->OnPlayerDie.Add(this, &QVMoonDynamicDifficulty::HandlePlayerDie);
    QVLevelTimer::Instance->onTimeUp.Add(this, &QVMoonDynamicDifficulty::HandleTimeUp);
    IntelCheckpoint::OnActivate.Add(this, &QVMoonDynamicDifficulty::HandleActivateNewIntel);
}

void QVMoonDynamicDifficulty::FixedUpdate() {
    if (_down.dieTimer > 0) _down.dieTimer -= Clock::kFixedStep;
}

void QVMoonDynamicDifficulty::HandlePlayerDie() {
    if (!IsTimerOnDisplay()) return;
    if (_down.dieTimer > 0) {
        // A quick death also breaks the row, so the next spaced one counts 1 again.
        _down.dieCombo = 0;
        _down.playerDiePoints += kQuickDeathPoints;
    } else {
        _down.playerDiePoints += PointsForSpacedDeath(_down.dieCombo++);
    }
    // Restarted by quick deaths too, so a run of them stays cheap however long it lasts.
    _down.dieTimer = dieCountInterval;
    EvaluateDifficultyDown();
}

void QVMoonDynamicDifficulty::HandleTimeUp() {
    // The timer raises this before it kills the craft, so that death starts a new row.
    _down.dieCombo = 0;
    ++_down.timeUpCount;
    EvaluateDifficultyDown();
}

void QVMoonDynamicDifficulty::HandleActivateNewIntel() {
    if (!IsTimerOnDisplay()) return;
    GiveAward();
    EvaluateDifficultyUp();
    // Comes last, since both calls above read the leg's death points.
    _down = {};
}

void QVMoonDynamicDifficulty::EvaluateDifficultyDown() {
    const float points = _down.playerDiePoints + kTimeUpPoints * static_cast<float>(_down.timeUpCount);
    // At the easiest level the points stay in _down until the leg ends.
    if (!IsEnoughToChange(points) || _difficulty == kEasiest) return;
    --_difficulty;
    // A longer run of falls picks a later entry of goDownMultipliers, for changes in either
    // direction.
    ++_goDownCombo;
    _goUpPoints = 0;
    _down = {};
}

void QVMoonDynamicDifficulty::EvaluateDifficultyUp() {
    const QVLevelTimer& timer = *QVLevelTimer::Instance;
    // The total is 0 until a first countdown has been set, and must not be divided by.
    const float fractionLeft = timer.TotalTime() > 0 ? timer.TimeLeft() / timer.TotalTime() : 0;
    // These points carry over between legs. At a damping of 1, a leg worth 7 + 2 = 9 is not enough
    // alone, but the next one may complete it.
    _goUpPoints += UpPointsForTimeLeft(fractionLeft) + UpPointsForDeaths(_down.playerDiePoints);
    if (!IsEnoughToChange(_goUpPoints) || _difficulty == kHardest) return;
    ++_difficulty;
    _goDownCombo = 0;
    _goUpPoints = 0;
}

void QVMoonDynamicDifficulty::GiveAward() const {
    // Speed is measured by how many of the difficulties would have left time to spare.
    const float used = QVLevelTimer::Instance->TotalTime() - QVLevelTimer::Instance->TimeLeft();
    // For a base time of 30 and 20 seconds used, a multiplier of 0.7 allows 21 and counts as
    // beaten.
    const auto beaten =
        std::ranges::count_if(timeMultipliers, [&](float multiplier) { return used < multiplier * _cacheTotalTime; });
    const float speedFactor = Lerp(1.0f, maxAwardMultiplier, Clamp01(static_cast<float>(beaten) / kHardest));

    const float award = AwardFactorForDeaths(_down.playerDiePoints) * static_cast<float>(baseAward) * speedFactor;
    // Three of nine beaten give a speed factor of 1.5 by default. A clean leg then earns 1.05 * 24
    // * 1.5 = 37.8, paid as 38.
    QVStardustManager::Instance->Add(static_cast<int>(std::ceil(award - kAwardRounding)));
}

bool QVMoonDynamicDifficulty::IsEnoughToChange(float points) const {
    // Falls beyond the end of the list keep using its last entry. The list must not be empty, or
    // at() throws.
    const float damping = goDownMultipliers.at(std::min(_goDownCombo, goDownMultipliers.size() - 1));
    return damping * points >= changeLevelPoints;
}

}  // namespace Quorvel
