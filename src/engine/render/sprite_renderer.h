#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// A sprite in the world, in its object's xy plane.
///
///     SpriteRenderer: {sprite: level/craft, size: 1.5}
///     SpriteRenderer: {sprite: ui/glow, size: [6, 2], pivot: [0.5, 0]}
class SpriteRenderer final : public Renderer {
public:
    static constexpr float kArtUnitsPerUnit = 64;

    static void Describe(Schema<SpriteRenderer>& schema);

    void Draw(DrawList& list) override;

    Asset<Sprite> sprite;
    Vec2 size;         ///< As drawn. Left at zero, it is the art's size.
    Vec2 pivot{0.5f};  ///< The point of it, in 0..1, that is at the object.
    bool flipX = false;
};

}  // namespace engine
