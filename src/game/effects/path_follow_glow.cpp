/*
 * Moves the object along a path frame by frame, with the glow's strength set by the distance to
 * the nearer end, and deactivates the object on arrival.
 */
#include "game/effects/path_follow_glow.h"

#include "game/effects/glow_light_sprite.h"
#include "game/effects/path_flight.h"

namespace Quorvel {

void PathFollowGlow::Describe(Schema<PathFollowGlow>& schema) {
    schema.Needs<GlowLightSprite>()
        .Field("path", &PathFollowGlow::path)
        .Required("speedCurve", &PathFollowGlow::speedCurve)
        .Required("alphaCurve", &PathFollowGlow::alphaCurve)
        .Operation("PlayAnimation", &PathFollowGlow::PlayAnimation);
}

Routine PathFollowGlow::Fly() {
    const Ref<GlowLightSprite> glow = Get<GlowLightSprite>();
    for (PathFlight flight(path); !flight.HasArrived();) {
        // Advance has to run before Position is read. It returns the distance from before its
        // step, so the alpha trails the position by one step.
        glow->baseAlpha = alphaCurve.Evaluate(flight.Advance(speedCurve, DeltaTime()));
        GetObject().SetWorldPosition(flight.Position());
        co_await NextFrame();
    }
    GetObject().SetActive(false);
}

}  // namespace Quorvel
