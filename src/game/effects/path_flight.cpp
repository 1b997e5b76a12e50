#include "game/effects/path_flight.h"

namespace Quorvel {
namespace {

/// A flight slows toward its end, and would take long over the last bit.
constexpr float kArrivalDistance = 0.07f;

}  // namespace

PathFlight::PathFlight(Ref<SmoothPath> path, bool reverse)
    : _path(path), _start(reverse ? path->Length() : 0), _end(reverse ? 0 : path->Length()), _current(_start) {}

float PathFlight::Advance(const Curve& speedCurve, float seconds) {
    const float fromEnds = std::min(std::abs(_current - _start), Remaining());
    _current = MoveTowards(_current, _end, speedCurve.Evaluate(fromEnds) * seconds);
    return fromEnds;
}

bool PathFlight::HasArrived() const {
    return Remaining() <= kArrivalDistance;
}

}  // namespace Quorvel
