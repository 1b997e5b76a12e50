#pragma once

#include "engine/camera/smooth_path.h"
#include "engine/core/curve.h"
#include "game/prelude.h"

namespace Quorvel {

/// Flies the glow on its object along a path each time that it is switched on, and switches it off at the end.
class PathFollowGlow : public Behaviour {
public:
    static void Describe(Schema<PathFollowGlow>& schema);

    /// Sets out again from the start.
    void PlayAnimation() { StartRoutine(_flight, Fly()); }

    Ref<SmoothPath> path;

    // By the distance to the nearer end. A speed of 0 at the start never leaves it.
    Curve speedCurve;
    Curve alphaCurve;

private:
    void OnEnable() override { PlayAnimation(); }

    Routine Fly();

    RoutineHandle _flight;
};

}  // namespace Quorvel
