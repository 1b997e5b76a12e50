#pragma once

#include "game/prelude.h"

namespace Quorvel {

/// The band of the galaxy: a great circle across the sky, with its bright core where its object's z axis points and
/// its pole on the y axis. The dome takes its glow from it, and the stars crowd into it.
class MilkyWay : public Component {
public:
    static void Describe(Schema<MilkyWay>& schema);

    /// How thick it is in this direction, clouds and dust lanes included: 0 far from it, and about 1 at the core.
    float DensityAt(Vec3 direction) const;

    float width = 10;  ///< Degrees from its middle to where it has mostly faded.
};

}  // namespace Quorvel
