/*
 * Links checkpoints into a timed chain by listening to the Checkpoint on the same object.
 * Activation announces the link, restarts the level timer and grows the guide lines, while a
 * revive only restarts the timer.
 */
#include "game/level/intel_checkpoint.h"

#include "game/level/qv_level_timer.h"
#include "game/level/qv_moon_dynamic_difficulty.h"

namespace Quorvel {

void IntelCheckpoint::Describe(Schema<IntelCheckpoint>& schema) {
    schema.Needs<Checkpoint>()
        .Optional("next", &IntelCheckpoint::next)
        .Field("timeTillNext", &IntelCheckpoint::timeTillNext)
        .Field("lineTweenTime", &IntelCheckpoint::lineTweenTime)
        .Field("lineRenderers", &IntelCheckpoint::lineRenderers)
        .Event("onActivate", &IntelCheckpoint::onActivate);
}

void IntelCheckpoint::Awake() {
    const Ref<Checkpoint> checkpoint = Get<Checkpoint>();
    checkpoint->onActivate.Add(this, &IntelCheckpoint::HandleActivate);
    checkpoint->onPlayerReviveHere.Add(this, &IntelCheckpoint::SetTimer);
    // Reaching the next link locks this one, so the chain cannot be flown backwards.
    if (next) next->onActivate.Add(this, [checkpoint] { checkpoint->SetAllowActivate(false); });

    for (const Ref<LineRenderer>& line : lineRenderers) {
        if (next) line->points = {GetObject().WorldPosition(), next->GetObject().WorldPosition()};
        // The authored width is kept at the same index as its line, then zeroed for the line to
        // grow from.
        _lineWidth.push_back(std::exchange(line->widthMultiplier, 0));
        line->SetEnabled(false);
    }
}

void IntelCheckpoint::HandleActivate() {
    onActivate.Raise();
    OnActivate.Raise();
    // Must follow the raise above: it overwrites both the time left and the base time from which
    // the difficulty works out the award for the finished leg.
    SetTimer();
    for (std::size_t i = 0; i < lineRenderers.size(); ++i) {
        lineRenderers[i]->widthMultiplier = 0;
        lineRenderers[i]->SetEnabled(true);
        TweenField(lineRenderers[i], &LineRenderer::widthMultiplier, _lineWidth[i], lineTweenTime).Ease(Ease::OutCubic);
    }
}

void IntelCheckpoint::SetTimer() const {
    if (timeTillNext <= 0) return;
    QVLevelTimer::Instance->CountDown(QVMoonDynamicDifficulty::Instance->CalculateTime(timeTillNext));
}

}  // namespace Quorvel
