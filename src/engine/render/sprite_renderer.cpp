/*
 * Places one sprite around its object's origin and hands it to the draw list.
 */
#include "engine/render/sprite_renderer.h"

#include <glm/ext/matrix_transform.hpp>

namespace engine {

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Extends<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("size", &SpriteRenderer::size)
        .Field("pivot", &SpriteRenderer::pivot)
        .Field("flipX", &SpriteRenderer::flipX);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;

    const Vec2 extent = size == Vec2(0) ? sprite->size / kArtUnitsPerUnit : size;
    // Size (6, 2) with pivot (0.5, 0) spans (-3, 0) to (3, 2), and the flip below mirrors about
    // that pivot.
    const Bounds rect{-pivot * extent, (1.0f - pivot) * extent};
    if (flipX) list.SetTransform(glm::scale(list.Transform(), Vec3(-1, 1, 1)));
    list.AddSprite(*sprite, rect, color);
}

}  // namespace engine
