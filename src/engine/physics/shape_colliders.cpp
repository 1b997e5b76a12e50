/*
 * Checks the measurements of each kind of collider and hands its shapes to `Collider2D`. Setters
 * refuse bad values before storing anything, and then invalidate, so that `AddShapes` runs again
 * later with the new ones. The composite differs in that it works from copied outlines, which
 * change only when `GenerateGeometry` is called.
 */
#include "engine/physics/shape_colliders.h"

#include "engine/physics/box2d.h"

namespace engine {
namespace {

/// Box2D welds corners that are closer than this.
constexpr float kShortestSide = 2 * b2_linearSlop;

/// Whether every corner lies to the left of every side that it is not on.
bool IsConvexCounterClockwise(const std::vector<Vec2>& points) {
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 along = Normalized(points[(i + 1) % count] - points[i]);
        // Starts at 2 to skip the two ends of the side itself.
        for (std::size_t ahead = 2; ahead < count; ++ahead) {
            const Vec2 toCorner = points[(i + ahead) % count] - points[i];
            // As `along` has length 1, the cross product is the corner's distance from the side,
            // negative on the right. For the side (0, 0) to (2, 0), the corner (1, 3) gives 3.
            // Corners almost in line with a side fail as well.
            if (along.x * toCorner.y - along.y * toCorner.x < kShortestSide) return false;
        }
    }
    return true;
}

}  // namespace

void CircleCollider2D::Describe(Schema<CircleCollider2D>& schema) {
    schema.Extends<Collider2D>()
        .Field("radius", &CircleCollider2D::SetRadius)
        .Field("offset", &CircleCollider2D::_offset);
}

void CircleCollider2D::SetRadius(float radius) {
    if (radius <= 0) throw Error("expected a radius above 0");
    _radius = radius;
    Invalidate();
}

void BoxCollider2D::Describe(Schema<BoxCollider2D>& schema) {
    schema.Extends<Collider2D>().Field("size", &BoxCollider2D::SetSize).Field("offset", &BoxCollider2D::_offset);
}

void BoxCollider2D::SetSize(Vec2 size) {
    if (std::min(size.x, size.y) < kShortestSide) throw Error("expected a size of at least {}", kShortestSide);
    _size = size;
    Invalidate();
}

void BoxCollider2D::AddShapes() {
    // The array is a temporary, but it lasts until the call returns, which is as long as the span
    // is used.
    AddConvex(CornersOf(Bounds::Around(_offset, _size)));
}

void PolygonCollider2D::Describe(Schema<PolygonCollider2D>& schema) {
    schema.Extends<Collider2D>()
        .Field("points", &PolygonCollider2D::SetPoints)
        .Field("usedByComposite", &PolygonCollider2D::SetUsedByComposite);
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    // A clockwise polygon fails the first test and passes once reversed; a concave one fails both
    // ways. The count needs its own test, because one or two points have no corner that could
    // fail.
    if (!IsConvexCounterClockwise(points)) std::ranges::reverse(points);
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices || !IsConvexCounterClockwise(points)) {
        throw Error("expected a convex polygon of 3 to {} corners", b2_maxPolygonVertices);
    }
    _points = std::move(points);
    Invalidate();
}

void PolygonCollider2D::SetUsedByComposite(bool used) {
    _usedByComposite = used;
    // Rebuilds this polygon alone. A composite keeps its present loops until it generates them
    // again.
    Invalidate();
}

void PolygonCollider2D::AddShapes() {
    // No points have been set on a new polygon, and it then adds no shape.
    if (!_usedByComposite && !_points.empty()) AddConvex(_points);
}

void CompositeCollider2D::Describe(Schema<CompositeCollider2D>& schema) {
    schema.Extends<Collider2D>();
}

void CompositeCollider2D::GenerateGeometry() {
    _loops.clear();
    for (const auto& component : GetObject().Components()) {
        const auto* polygon = dynamic_cast<const PolygonCollider2D*>(component.get());
        if (!polygon || !polygon->IsUsedByComposite() || polygon->Points().empty()) continue;

        const std::vector<Vec2>& outline = polygon->Points();
        _loops.emplace_back(outline.begin(), outline.end());
        // A loop stops only what comes from its right, so the same outline is added in both
        // directions to be solid from inside and outside.
        _loops.emplace_back(outline.rbegin(), outline.rend());
    }
    Invalidate();
}

void CompositeCollider2D::AddShapes() {
    // The loops are in the space of the object that the polygons share with this collider, so they
    // can be rebuilt unchanged when it moves.
    for (const std::vector<Vec2>& loop : _loops) AddLoop(loop);
}

std::array<Vec2, 4> CornersOf(const Bounds& bounds) {
    // Bounds from (0, 0) to (2, 1) give (2, 1), (0, 1), (0, 0), (2, 0).
    return {bounds.max, Vec2(bounds.min.x, bounds.max.y), bounds.min, Vec2(bounds.max.x, bounds.min.y)};
}

}  // namespace engine
