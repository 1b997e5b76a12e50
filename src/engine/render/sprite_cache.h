#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {

/// Turns sprites into pixels at about the size at which they are shown. Small ones go into the atlas; big and
/// repeating ones get a texture of their own, which is released once it has gone unused for a while.
///
/// Sizes come in coarse steps and are kept, so a sprite that swells and shrinks is not drawn again and again.
class SpriteCache : public Service<SpriteCache> {
public:
    /// The sprite for showing at `scale` pixels to the art unit. The region holds for this frame.
    TextureRegion RegionOf(const Sprite& sprite, float scale, Texture::Edges edges = Texture::Edges::Clamp);

    /// Call between frames.
    void ReleaseUnused();

    /// How many times a sprite has been turned into pixels.
    int RasterCount() const { return _rasterCount; }

private:
    struct Raster {
        float scale = 0;
        Texture::Edges edges{};
        bool smooth = false;  ///< It has no edge that enlarging would blur.
        TextureRegion region;
        std::unique_ptr<Texture> ownTexture;
        int atlasGeneration = 0;
        int lastUse = 0;
    };

    Raster& FindOrMake(const Sprite& sprite, float scale, Texture::Edges edges);
    Raster Rasterise(const Sprite& sprite, float scale, Texture::Edges edges);

    std::map<const Sprite*, std::vector<Raster>> _rasters;
    int _frame = 0;
    int _rasterCount = 0;
};

}  // namespace engine
