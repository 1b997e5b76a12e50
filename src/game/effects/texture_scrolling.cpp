/*
 * Slides the base map of a material, in one class by game time and in the other by the object's
 * world position. Each offset is computed afresh and not added up, so rounding errors do not
 * accumulate.
 */
#include "game/effects/texture_scrolling.h"

namespace Quorvel {
namespace {

constexpr std::string_view kBaseMap = "_BaseMap";

}  // namespace

void MaterialOffseter::Describe(Schema<MaterialOffseter>& schema) {
    schema.Field("scrollSpeed", &MaterialOffseter::scrollSpeed);
}

void MaterialOffseter::Update() {
    _renderer->material.SetTextureOffset(kBaseMap, scrollSpeed * GameTime());
}

void StarBackgroundQuad::Describe(Schema<StarBackgroundQuad>& schema) {
    schema.Field("textureSize", &StarBackgroundQuad::textureSize)
        .Field("textureUVMultiplier", &StarBackgroundQuad::textureUVMultiplier)
        .Field("textureColor", &StarBackgroundQuad::textureColor);
}

void StarBackgroundQuad::Start() {
    _renderer = Get<MaterialRenderer>();
    // A tile that covers 0.5 of the quad has to repeat 1 / 0.5 = 2 times each way.
    _renderer->material.SetTextureScale(kBaseMap, Vec2(1 / textureSize));
    _renderer->material.SetColor("_BaseColor", textureColor);
}

void StarBackgroundQuad::LateUpdate() {
    // Only x and y count. At 0.02, a move of 50 units slides the texture by one tile.
    _renderer->material.SetTextureOffset(kBaseMap, Vec2(GetObject().WorldPosition()) * textureUVMultiplier);
}

}  // namespace Quorvel
