/*
 * Draws sprites and camera pictures as quads. `Image` works out where the whole picture would lie,
 * then crops it to the rect and the fill. `RawImage` prefers its texture, and otherwise repeats a
 * sprite within one quad by letting the region run past a single tile.
 */
#include "engine/ui/image.h"

#include "engine/render/atlas.h"
#include "engine/render/sprite_cache.h"

namespace engine {

void Image::Describe(Schema<Image>& schema) {
    schema.Extends<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("fit", &Image::fit)
        .Field("borderScale", &Image::borderScale)
        .Field("fillAmount", &Image::fillAmount);
}

void Image::Draw(DrawList& list, const Bounds& box, Color tint) {
    const Bounds picture = PictureBounds(box);
    Bounds shown = picture.Intersection(box);
    shown.max.x = Lerp(shown.min.x, shown.max.x, Clamp01(fillAmount));
    if (shown.IsEmpty() || !list.Sees(shown)) return;

    // A sliced bar keeps both of its round ends while it fills.
    if (sprite && sprite->HasBorder() && fit == Fit::Stretch) {
        return list.AddSlicedSprite(*sprite, shown, tint, borderScale);
    }

    // The shown box as fractions of the whole picture: 50 to 150 of a width of 200 gives 0.25 to
    // 0.75.
    const Bounds part{(shown.min - picture.min) / picture.Extent(), (shown.max - picture.min) / picture.Extent()};
    const TextureRegion region = sprite ? list.RegionOf(*sprite, picture.Extent()).Part(part) : Atlas::Get().Solid();
    list.AddQuad(shown, region, tint);
}

Bounds Image::PictureBounds(const Bounds& box) const {
    if (!sprite || fit == Fit::Stretch) return box;
    const Vec2 scales = box.Extent() / sprite->size;
    // The larger scale leaves no gap. A sprite of 100 by 50 in a box of 200 by 200 becomes 400 by
    // 200, and a pivot of 0.5 crops 100 from each side.
    const Vec2 size = sprite->size * std::max(scales.x, scales.y);
    const Vec2 corner = box.min + (box.Extent() - size) * GetRect().pivot;
    return {corner, corner + size};
}

void RawImage::Describe(Schema<RawImage>& schema) {
    schema.Extends<Graphic>()
        .Field("sprite", &RawImage::sprite)
        .Field("tileScale", &RawImage::tileScale)
        .Field("offset", &RawImage::offset)
        .Field("scrollSpeed", &RawImage::scrollSpeed);
}

void RawImage::Draw(DrawList& list, const Bounds& box, Color tint) {
    if (!list.Sees(box)) return;
    if (texture) return list.AddQuad(box, texture->Region(), tint);
    if (!sprite || tileScale <= 0) return;

    const Vec2 tile = sprite->size * tileScale;
    // The minus sign makes the pattern move along with the offset: 10 units on a tile of 40 start
    // the region at 0.75. Whole tiles change nothing visible, so `fract` drops them.
    const Vec2 first = glm::fract(-(offset + scrollSpeed * GameTime()) / tile);
    const auto region = SpriteCache::Get().RegionOf(*sprite, tileScale * list.PixelsPerUnit(), Texture::Edges::Repeat);
    list.AddQuad(box, region.Part({first, first + box.Extent() / tile}), tint);
}

}  // namespace engine
