/*
 * Reaches a material's properties by name and picks the region of its texture that a surface
 * shows. An unknown name throws before anything is written, and both texture names lead to the
 * same scale and offset. RegionAt combines these with the surface's size in pixels to ask the
 * sprite cache for a fitting picture.
 */
#include "engine/render/material.h"

#include "engine/render/atlas.h"
#include "engine/render/sprite_cache.h"

namespace engine {

namespace {

constexpr std::string_view kBaseColor = "_BaseColor";
constexpr std::string_view kEmissionColor = "_EmissionColor";
constexpr std::string_view kBaseMap = "_BaseMap";
constexpr std::string_view kMainTexture = "_MainTex";
constexpr std::string_view kAlphaOffset = "_AlphaOffset";

// Returns a pointer to the member, so that reading and writing share one list of names.
Color Material::*ColorNamed(std::string_view name) {
    if (name == kBaseColor) return &Material::baseColor;
    if (name == kEmissionColor) return &Material::emission;
    throw Error("a material has no colour \"{}\"", name);
}

void CheckTextureName(std::string_view name) {
    if (name != kBaseMap && name != kMainTexture) throw Error("a material has no texture \"{}\"", name);
}

}  // namespace

void Material::Describe(Schema<Material>& schema) {
    schema.Field(kBaseColor, &Material::baseColor)
        .Field(kEmissionColor, &Material::emission)
        .Field(kBaseMap, &Material::texture)
        .Field(kMainTexture, &Material::texture)
        .Field(kAlphaOffset, &Material::alphaOffset)
        .Field("scale", &Material::textureScale)
        .Field("offset", &Material::textureOffset)
        .Field("lit", &Material::lit);
}

Color Material::GetColor(std::string_view name) const {
    return this->*ColorNamed(name);
}

void Material::SetColor(std::string_view name, Color value) {
    this->*ColorNamed(name) = value;
}

void Material::SetFloat(std::string_view name, float value) {
    if (name != kAlphaOffset) throw Error("a material has no number \"{}\"", name);
    alphaOffset = value;
}

void Material::SetTextureScale(std::string_view name, Vec2 value) {
    CheckTextureName(name);
    textureScale = value;
}

void Material::SetTextureOffset(std::string_view name, Vec2 value) {
    CheckTextureName(name);
    textureOffset = value;
}

TextureRegion Material::RegionAt(float pixels, bool repeats) const {
    if (!texture) return Atlas::Get().Solid();

    repeats = repeats || textureScale != Vec2(1) || textureOffset != Vec2(0);
    const Vec2 art = glm::abs(texture->size * textureScale);
    // A texture of 100 by 50 across 200 pixels is wanted at scale 2; tiled 4 by 4, at 0.5. The
    // lower bound keeps a texture scale of zero from dividing by zero.
    const float scale = pixels / std::max({art.x, art.y, kTinyLength});
    const auto edges = repeats ? Texture::Edges::Repeat : Texture::Edges::Clamp;
    // Whole repeats change nothing in a tiled texture, so 2.25 and -0.75 both become 0.25.
    const Vec2 offset = glm::fract(textureOffset);
    return SpriteCache::Get().RegionOf(*texture, scale, edges).Part({offset, offset + textureScale});
}

void Read(const Node& node, Material& material, const ReadContext& context) {
    // The explicit template argument rules out this very overload, which would otherwise call
    // itself.
    if (node.IsMap()) return Read<Material>(node, material, context);
    Read(node, material.baseColor, context);
}

}  // namespace engine
