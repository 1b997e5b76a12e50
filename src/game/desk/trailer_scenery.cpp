/*
 * Gives the flight its sense of depth: items change their alpha with their distance ahead of the
 * camera, and lines shift their texture with their own depth.
 */
#include "game/desk/trailer_scenery.h"

#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"

namespace Quorvel {

void TrailerSceneItem::Describe(Schema<TrailerSceneItem>& schema) {
    schema.Field("type", &TrailerSceneItem::type)
        .Required("alphaCurve", &TrailerSceneItem::alphaCurve)
        .Field("maxDistance", &TrailerSceneItem::maxDistance);
}

void TrailerSceneItem::Start() {
    _camera = Camera::Main();
    if (type == Type::Text) {
        _renderer = Get<WorldText>();
    } else {
        _renderer = Get<SpriteRenderer>();
    }
}

void TrailerSceneItem::LateUpdate() {
    const float ahead = GetObject().WorldPosition().z - _camera->GetObject().WorldPosition().z;
    // An item behind the camera keeps its last alpha, and the curve is never asked for a negative
    // position.
    if (ahead < 0) return;
    // With a maxDistance of 45, an item 9 ahead reads the curve at 0.2.
    _renderer->SetAlpha(ahead > maxDistance ? 0 : alphaCurve.Evaluate(ahead / maxDistance));
}

void TrailerLine::Describe(Schema<TrailerLine>& schema) {
    schema.Needs<LineRenderer>().Field("uvMultiplier", &TrailerLine::uvMultiplier);
}

void TrailerLine::LateUpdate() {
    // At a multiplier of 0.5, 2 units of travel shift the texture by 1.
    _lineRenderer->material.SetTextureOffset("_MainTex", {GetObject().WorldPosition().z * uvMultiplier, 0});
}

}  // namespace Quorvel
