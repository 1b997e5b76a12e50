#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

/// Covers the solid cells of the `TileMap` on its object as one piece, with no seams to catch on.
///
///     TileMapCollider2D: {layer: Obstacle}
///     TileMapCollider2D: {isTrigger: true, inset: 0.2}
class TileMapCollider2D : public Collider2D {
public:
    static void Describe(Schema<TileMapCollider2D>& schema);

    /// Draws the border in by this fraction of a cell, so that a shape drawn with soft edges is forgiving there.
    void SetInset(float inset);

private:
    void AddShapes() override;

    float _inset = 0;
};

}  // namespace engine
