#pragma once

#include "engine/camera/smooth_path.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/template.h"
#include "game/prelude.h"

namespace Quorvel {

/// Lays a trail of stardust along the path on its object, and a line that brightens as the trail is gathered.
class StardustPath : public Component {
public:
    static void Describe(Schema<StardustPath>& schema);

    Template stardustTemplate;
    Ref<LineRenderer> starPathLine;  ///< Draws in world space.
    float placeDistance = 1.5f;
    float floatOffset = 0.1f;  ///< How far each pickup's bobbing runs ahead of the one before.
    float lineDistance = 1.5f;
    float pushStrength = 0.5f;
    Vec2 minMaxAlpha{0, 1};  ///< The line's alpha with nothing gathered, and with everything.
    float alphaPower = 2;
    Event<> onCollectAll;

private:
    void Start() override;

    void PlaceStardust(const SmoothPath& path, float distance);
    void HandleCollect();
    void SetLineAlpha(float alpha) { starPathLine->color.a = _lineAlpha * alpha; }

    int _stardustCount = 0;
    int _collectedCount = 0;
    float _lineAlpha = 1;
};

}  // namespace Quorvel
