#pragma once

#include <array>

#include "engine/physics/shape_colliders.h"
#include "engine/render/sprite_renderer.h"
#include "game/prelude.h"

namespace Quorvel {

/// Turns a level's rectangle into walls for the craft, a slightly larger limit for the cameras, and a visible border.
class WorldBoundary : public Component {
public:
    /// Raised with the cameras' limit when a boundary starts.
    static inline Event<Ref<PolygonCollider2D>> OnBoundaryUpdate;

    static void Describe(Schema<WorldBoundary>& schema);

    void UpdatePolygon();

    /// Rounds the rectangle down to whole units, and to no less than the smallest level.
    void SimplifyValues();

    Vec4 worldRect{0, 0, 10, 10};  ///< The centre, the width and the height, in the object's own space.
    float cameraConfinerOffset = 1;
    Ref<PolygonCollider2D> polygonCollider;  ///< A trigger, on the same object as the composite.
    Ref<CompositeCollider2D> compositeCollider;
    Color boundaryColor;
    Ref<SpriteRenderer> topBoundarySprite;
    Ref<SpriteRenderer> rightBoundarySprite;
    Ref<SpriteRenderer> bottomBoundarySprite;
    Ref<SpriteRenderer> leftBoundarySprite;
    std::array<Ref<SpriteRenderer>, 4> cornerSprites;  ///< Clockwise from the top left.

private:
    void Start() override;

    void SetPolygon(const Bounds& bounds, bool usedByComposite) const;
    void PlaceSprites(Vec2 center, Vec2 size) const;
};

/// Confines the virtual camera on its object to the level. Enabled after the boundary, it misses the news.
class WorldConfinerSetter : public Component {
public:
    static void Describe(Schema<WorldConfinerSetter>& schema);

private:
    void OnEnable() override;
    void OnDisable() override { WorldBoundary::OnBoundaryUpdate.Remove(this); }
};

}  // namespace Quorvel
