/*
 * Runs the end of a cloud as three parallel timelines of dissolveTime: the object slides, its
 * material melts, and half way through its collider goes.
 */
#include "game/level/dissolve_cloud.h"

#include "engine/physics/collider_2d.h"
#include "engine/render/tile_map.h"

namespace Quorvel {

void DissolveCloud::Describe(Schema<DissolveCloud>& schema) {
    schema.Needs<TileMap>()
        .Field("dissolveTime", &DissolveCloud::dissolveTime)
        .Field("dissolveOffset", &DissolveCloud::dissolveOffset)
        .Operation("Dissolve", &DissolveCloud::Dissolve);
}

void DissolveCloud::Dissolve() {
    TweenMove(GetObject(), GetObject().WorldPosition() + Vec3(dissolveOffset, 0), dissolveTime).Ease(Ease::InCubic);

    const auto melt = [map = Get<TileMap>()](float offset) { map->material.SetFloat("_AlphaOffset", offset); };
    // The object is deactivated when the melt ends, after the full dissolveTime.
    TweenValue(0, -1, dissolveTime, melt).OnComplete([this] { GetObject().SetActive(false); });
    // With a dissolveTime of 1 the collider is off from 0.5 seconds.
    DelayedCall(dissolveTime / 2, [collider = Get<Collider2D>()] { collider->SetEnabled(false); });
}

}  // namespace Quorvel
