#pragma once

#include "engine/camera/smooth_path.h"
#include "engine/core/curve.h"
#include "game/prelude.h"

namespace Quorvel {

/// One trip from end to end of a smooth path. Its speed, and whatever else its user shapes by a curve, goes by
/// how close it is to either end, so that it arrives as it set out.
///
///     for (PathFlight flight(path); !flight.HasArrived();) {
///         const float fromEnds = flight.Advance(speedCurve, DeltaTime());
///         ... flight.Position(), alphaCurve.Evaluate(fromEnds) ...
///         co_await NextFrame();
///     }
class PathFlight {
public:
    explicit PathFlight(Ref<SmoothPath> path, bool reverse = false);

    /// Flies on for that long. Returns how close it was to either end when the step began.
    float Advance(const Curve& speedCurve, float seconds);

    float Remaining() const { return std::abs(_end - _current); }
    bool HasArrived() const;

    // In the world. The directions are those of travel, and of length 1.
    Vec3 Position() const { return _path->PositionAt(_current); }
    Vec3 Direction() const { return DirectionAt(_current); }
    Vec3 EndPosition() const { return _path->PositionAt(_end); }
    Vec3 EndDirection() const { return DirectionAt(_end); }

private:
    Vec3 DirectionAt(float distance) const { return _path->TangentAt(distance) * (_end < _start ? -1.0f : 1.0f); }

    Ref<SmoothPath> _path;
    float _start;
    float _end;
    float _current;
};

}  // namespace Quorvel
