#pragma once

#include "engine/core/curve.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "game/prelude.h"

namespace Quorvel {

/// Fades the text or the sprite on its object by how far ahead of the camera it is.
class TrailerSceneItem : public Component {
public:
    enum class Type { Text, Sprite };

    static void Describe(Schema<TrailerSceneItem>& schema);

    Type type = Type::Text;
    Curve alphaCurve;        ///< From 0, at the camera, to 1, at `maxDistance`.
    float maxDistance = 45;  ///< Beyond it the item is not seen.

private:
    void Start() override;
    void LateUpdate() override;

    Ref<Camera> _camera;
    Ref<Renderer> _renderer;
};

/// For a line that travels with the camera: slides its texture with the depth, so that the line seems to pass by.
class TrailerLine : public Component {
public:
    static void Describe(Schema<TrailerLine>& schema);

    float uvMultiplier = 0.5f;  ///< Textures to the world unit.

private:
    void Awake() override { _lineRenderer = Get<LineRenderer>(); }
    void LateUpdate() override;

    Ref<LineRenderer> _lineRenderer;
};

}  // namespace Quorvel
