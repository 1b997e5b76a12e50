#include "engine/ui/image.h"

#include "engine/render/atlas.h"
#include "engine/render/sprite_cache.h"

namespace engine {
namespace {

/// A fan from the middle of the box, cut at the box's corners so that it never leaves it.
void AddSector(DrawList& list, const Bounds& box, const TextureRegion& region, Color tint, float share) {
    constexpr int kSlices = 8;
    constexpr DrawList::Index kTriangle[] = {0, 1, 2};
    const auto vertexAt = [&](Vec2 uv) { return Vertex{{box.min + box.Extent() * uv, 0}, tint, uv}; };
    const auto onEdge = [&](float slices) {
        const float angle = 2 * kPi * slices / kSlices;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        return vertexAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    const float end = share * kSlices;
    for (float slice = 0; slice < end; ++slice) {
        const Vertex corners[] = {vertexAt(Vec2(0.5f)), onEdge(slice), onEdge(std::min(slice + 1, end))};
        list.AddTriangles(corners, kTriangle, region);
    }
}

}  // namespace

void Image::Describe(Schema<Image>& schema) {
    schema.Extends<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("fit", &Image::fit)
        .Field("borderScale", &Image::borderScale)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount);
}

void Image::Draw(DrawList& list, const Bounds& box, Color tint) {
    const Bounds picture = PictureBounds(box);
    const float share = Clamp01(fillAmount);
    const bool sector = fillMethod == FillMethod::Radial && share < 1;

    Bounds shown = picture.Intersection(box);
    if (!sector) shown.max.x = Lerp(shown.min.x, shown.max.x, share);
    if (shown.IsEmpty() || !list.Sees(shown)) return;

    // A sliced bar keeps both of its round ends while it fills.
    if (sprite && sprite->HasBorder() && fit == Fit::Stretch && !sector) {
        return list.AddSlicedSprite(*sprite, shown, tint, borderScale);
    }

    const Bounds part{(shown.min - picture.min) / picture.Extent(), (shown.max - picture.min) / picture.Extent()};
    const TextureRegion region = sprite ? list.RegionOf(*sprite, picture.Extent()).Part(part) : Atlas::Get().Solid();
    sector ? AddSector(list, shown, region, tint, share) : list.AddQuad(shown, region, tint);
}

Bounds Image::PictureBounds(const Bounds& box) const {
    if (!sprite || fit == Fit::Stretch) return box;
    const Vec2 scales = box.Extent() / sprite->size;
    const Vec2 size = sprite->size * (fit == Fit::Cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y));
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
    const Vec2 first = glm::fract(-(offset + scrollSpeed * GameTime()) / tile);
    const auto region = SpriteCache::Get().RegionOf(*sprite, tileScale * list.PixelsPerUnit(), Texture::Edges::Repeat);
    list.AddQuad(box, region.Part({first, first + box.Extent() / tile}), tint);
}

}  // namespace engine
