#pragma once

#include "engine/render/renderer.h"
#include "game/prelude.h"

namespace Quorvel {

/// Makes the sprite on its object flicker like a flame, in brightness, in size or in both.
class GlowLightSprite : public Behaviour {
public:
    static void Describe(Schema<GlowLightSprite>& schema);

    float flickSpeed = 10;
    float baseAlpha = 1;  ///< Fades the glow without stopping the flicker.
    bool flickAlpha = true;
    float minAlpha = 0;
    float maxAlpha = 1;
    bool flickSize = false;
    float minScale = 0.5f;
    float maxScale = 1;

private:
    void Start() override;
    void Update() override;

    Ref<Renderer> _sprite;
    Vec2 _noisePos;
    Color _spriteColor;
    Vec3 _startScale;
};

}  // namespace Quorvel
