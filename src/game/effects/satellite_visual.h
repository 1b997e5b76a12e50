#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/prelude.h"

namespace Quorvel {

/// Makes a satellite's shimmer brighten and swell as the main camera turns to look straight at it.
class SatelliteVisual : public Component {
public:
    static void Describe(Schema<SatelliteVisual>& schema);

    float shimmerAngle = 5;  ///< This far off the line of sight, the shimmer is gone.
    float shimmerMaxScale = 1.3f;
    Ref<MaterialRenderer> shimmerRenderer;

    // The satellite's other lights, which stay as they are.
    Ref<MaterialRenderer> circleRenderer;
    Ref<MaterialRenderer> glowRenderer;

private:
    void Start() override;
    void Update() override;

    float AngleOffSight() const;

    Ref<Camera> _camera;
    Color _shimmerColor;
    Vec3 _shimmerScale;
};

}  // namespace Quorvel
