#pragma once

#include <array>
#include <vector>

#include "engine/physics/collider_2d.h"

namespace engine {

/// A disc: `CircleCollider2D: {radius: 0.4, offset: [0, 0.1]}`.
class CircleCollider2D : public Collider2D {
public:
    static void Describe(Schema<CircleCollider2D>& schema);

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    void AddShapes() override { AddCircle(_offset, _radius); }

    float _radius = 0.5f;
    Vec2 _offset;
};

/// A rectangle: `BoxCollider2D: {size: [6, 2], offset: [0, 1]}`.
class BoxCollider2D : public Collider2D {
public:
    static void Describe(Schema<BoxCollider2D>& schema);

    void SetSize(Vec2 size);

private:
    void AddShapes() override;

    Vec2 _size{1};
    Vec2 _offset;
};

/// A convex polygon of three to eight corners: `PolygonCollider2D: {points: [[0, 0], [2, 0], [1, 3]]}`.
class PolygonCollider2D : public Collider2D {
public:
    static void Describe(Schema<PolygonCollider2D>& schema);

    /// Counter-clockwise, whichever way they were given.
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);

    /// While it is used by the composite collider of its object, the polygon is no collider of its own.
    bool IsUsedByComposite() const { return _usedByComposite; }
    void SetUsedByComposite(bool used);

private:
    void AddShapes() override;

    std::vector<Vec2> _points;
    bool _usedByComposite = false;
};

/// Thin walls, solid from both sides, along the outlines of the polygons that its object lends to it.
class CompositeCollider2D : public Collider2D {
public:
    static void Describe(Schema<CompositeCollider2D>& schema);

    /// Takes the outlines as they are now, and keeps them until the next call.
    void GenerateGeometry();

private:
    void Awake() override { GenerateGeometry(); }
    void AddShapes() override;

    std::vector<std::vector<Vec2>> _loops;
};

/// Counter-clockwise from the top right.
std::array<Vec2, 4> CornersOf(const Bounds& bounds);

}  // namespace engine
