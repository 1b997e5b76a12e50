#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {

/// The surface of a mesh, a line or a tile map. Code reaches its properties by name; an unknown name throws.
///
///     material: paper                                    # just a colour
///     material: {_BaseColor: pale, _BaseMap: level/stars, scale: [4, 4], lit: false}
struct Material {
    static void Describe(Schema<Material>& schema);

    /// "_BaseColor" or "_EmissionColor".
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);

    /// "_AlphaOffset".
    void SetFloat(std::string_view name, float value);

    /// "_BaseMap" and "_MainTex" both name the one texture.
    void SetTextureScale(std::string_view name, Vec2 value);
    void SetTextureOffset(std::string_view name, Vec2 value);

    /// The texture, scaled and offset, for a surface across which 0..1 covers this many pixels. Without one, white.
    TextureRegion RegionAt(float pixels, bool repeats = false) const;

    Color baseColor;
    Color emission = kBlack;  ///< Light that a mesh gives off by itself, times its alpha.
    Asset<Sprite> texture;
    Vec2 textureScale{1};
    Vec2 textureOffset;
    float alphaOffset = 0;  ///< From 0, whole, to -1, dissolved.
    bool lit = true;        ///< Whether lights shade a mesh.
};

void Read(const Node& node, Material& material, const ReadContext& context);

}  // namespace engine
