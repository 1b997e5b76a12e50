#pragma once

#include "engine/render/renderer.h"
#include "game/prelude.h"

namespace Quorvel {

/// Scrolls the texture of the renderer on its object at a steady speed.
class MaterialOffseter : public Behaviour {
public:
    static void Describe(Schema<MaterialOffseter>& schema);

    Vec2 scrollSpeed;  ///< Whole textures a second.

private:
    void Start() override { _renderer = Get<MaterialRenderer>(); }
    void Update() override;

    Ref<MaterialRenderer> _renderer;
};

/// A tiled star field for a quad that travels with the camera. The stars slide as it moves, and so seem far away.
class StarBackgroundQuad : public Component {
public:
    static void Describe(Schema<StarBackgroundQuad>& schema);

    float textureSize = 0.5f;           ///< How much of the quad one tile covers.
    float textureUVMultiplier = 0.02f;  ///< Tiles that slide by for each world unit.
    Color textureColor;

private:
    void Start() override;
    void LateUpdate() override;

    Ref<MaterialRenderer> _renderer;
};

}  // namespace Quorvel
