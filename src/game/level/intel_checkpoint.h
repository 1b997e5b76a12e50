#pragma once

#include <vector>

#include "engine/render/line_renderer.h"
#include "game/level/checkpoint.h"
#include "game/prelude.h"

namespace Quorvel {

/// Makes a checkpoint a link of a timed chain: it sets the clock for the coming leg, shows the way
/// there, and is locked once that link has been reached.
class IntelCheckpoint : public Behaviour {
public:
    /// Raised for any link, before the timer is reset, so that listeners can read the time that was left.
    static inline Event<> OnActivate;

    static void Describe(Schema<IntelCheckpoint>& schema);

    Ref<IntelCheckpoint> next;
    float timeTillNext = 30;  ///< Before the difficulty scales it. Without any, no countdown starts.
    float lineTweenTime = 0.5f;
    std::vector<Ref<LineRenderer>> lineRenderers;
    Event<> onActivate;

private:
    void Awake() override;

    void HandleActivate();
    void SetTimer() const;

    std::vector<float> _lineWidth;
};

}  // namespace Quorvel
