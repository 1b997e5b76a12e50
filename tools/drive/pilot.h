#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "drive/session.h"
#include "drive/words.h"

namespace drive {

/// Where the craft is. None outside a level.
std::optional<Vec2> CraftPosition();

/// Whether the craft is dead or on a bridge.
bool IsCraftAway();

/// Whether a cloud covers this place in the level.
bool IsCloudAt(Vec2 place);

/// Steers the craft with the on-screen stick alone, straight from each place of a route to the next.
class Pilot {
public:
    /// Waits until the craft answers to the stick, and then takes the rest of the line as its route: any number of
    /// `X Y`, `@Object` and `along @Path`.
    Pilot(Session& session, Words& words);

    /// Stops at the end of the route. Throws if the craft is held up or lost on the way.
    void Arrive();

    /// Flies on until a cloud or a bridge takes the craft, and waits for it to come back. Throws if nothing does.
    void RunInto();

private:
    void AwaitControl();
    void TakePlace(Words& words);

    /// False if the craft was taken from the stick before the end of the route.
    bool Fly();

    /// The stick's deflection for this frame. It moves on through the route as places are reached.
    Vec2 Steer();

    static constexpr float kFarAway = std::numeric_limits<float>::max();

    Session& _session;
    std::vector<Vec2> _route;
    std::size_t _next = 0;
    float _nearest = kFarAway;  ///< That the craft has come to the next place.
    double _lastProgress = 0;
};

}  // namespace drive
