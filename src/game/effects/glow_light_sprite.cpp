/*
 * Makes a glow flicker in alpha, in size or in both, by moving along Perlin noise. Start keeps the
 * original colour and scale, and each Update works from those, so changes do not pile up.
 */
#include "game/effects/glow_light_sprite.h"

#include "engine/core/random.h"

namespace Quorvel {
namespace {

/// Each glow walks along a row of the noise of its own, so that no two flicker in step.
constexpr float kFarthestNoiseRow = 1024;

}  // namespace

void GlowLightSprite::Describe(Schema<GlowLightSprite>& schema) {
    schema.Field("flickSpeed", &GlowLightSprite::flickSpeed)
        .Field("baseAlpha", &GlowLightSprite::baseAlpha)
        .Field("flickAlpha", &GlowLightSprite::flickAlpha)
        .Field("minAlpha", &GlowLightSprite::minAlpha)
        .Field("maxAlpha", &GlowLightSprite::maxAlpha)
        .Field("flickSize", &GlowLightSprite::flickSize)
        .Field("minScale", &GlowLightSprite::minScale)
        .Field("maxScale", &GlowLightSprite::maxScale);
}

void GlowLightSprite::Start() {
    // The renderer is fetched only here, so flickAlpha must be on before Start for Update to use
    // it.
    if (flickAlpha) {
        _sprite = Get<Renderer>();
        _spriteColor = _sprite->color;
    }
    _startScale = GetObject().scale;
    _noisePos = {0, Random::Get().Range(-kFarthestNoiseRow, kFarthestNoiseRow)};
}

void GlowLightSprite::Update() {
    _noisePos.x += flickSpeed * DeltaTime();
    // Perlin noise can stray slightly outside 0 to 1.
    const float noise = Clamp01(PerlinNoise(_noisePos.x, _noisePos.y));
    // With baseAlpha 0.5, a range of 0.6 to 1 and noise 0.5, the alpha is 0.5 * 0.8 = 0.4.
    if (flickAlpha) _sprite->color = _spriteColor.WithAlpha(baseAlpha * Lerp(minAlpha, maxAlpha, noise));
    if (flickSize) GetObject().scale = _startScale * Lerp(minScale, maxScale, noise);
}

}  // namespace Quorvel
