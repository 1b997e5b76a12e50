/*
 * Turns a collider's shapes into Box2D fixtures. `Invalidate` only queues the collider with
 * `Physics2D`, which later calls `Build`; that drops the old fixtures and has `AddShapes` supply
 * new ones. The shape calls map points through `_localToBody`, so it has to be set first, and all
 * end in `AddFixture`, which records what `Clear` must destroy.
 */
#include "engine/physics/collider_2d.h"

#include <array>

#include "engine/physics/box2d.h"
#include "engine/physics/physics_2d.h"

namespace engine {

void Collider2D::Describe(Schema<Collider2D>& schema) {
    schema.Field("isTrigger", &Collider2D::isTrigger).Field("layer", &Collider2D::layer);
}

void Collider2D::Invalidate() {
    // The flag keeps a collider from being queued twice. One that is not running can be ignored,
    // as `OnEnable` invalidates it.
    if (IsRunning() && !std::exchange(_stale, true)) Physics2D::Get()._stale.emplace_back(this);
}

void Collider2D::AddCircle(Vec2 center, float radius) {
    b2CircleShape circle;
    circle.m_p = ToBox2D(ToBody(center));
    // A circle stays a circle under uneven scale and takes the longer axis: radius 0.5 at scale
    // (2, 1) becomes 1.
    circle.m_radius = radius * std::max(glm::length(_localToBody[0]), glm::length(_localToBody[1]));
    AddFixture(circle);
}

void Collider2D::AddConvex(std::span<const Vec2> corners) {
    std::array<b2Vec2, b2_maxPolygonVertices> points;
    for (std::size_t i = 0; i < corners.size(); ++i) points.at(i) = ToBox2D(ToBody(corners[i]));

    b2PolygonShape polygon;
    polygon.Set(points.data(), static_cast<int>(corners.size()));
    AddFixture(polygon);
}

void Collider2D::AddLoop(std::span<const Vec2> corners) {
    std::vector<b2Vec2> points;
    for (const Vec2& corner : corners) points.push_back(ToBox2D(ToBody(corner)));
    // Mirroring reverses the winding, which would make the wall solid from the wrong side.
    const bool mirrored = glm::determinant(glm::mat2(_localToBody)) < 0;
    if (mirrored) std::ranges::reverse(points);

    b2ChainShape chain;
    chain.CreateLoop(points.data(), static_cast<int>(points.size()));
    AddFixture(chain);
}

void Collider2D::OnEnable() {
    Invalidate();
    Physics2D::Get().Add(*this);
}

void Collider2D::OnDisable() {
    Clear();
    Physics2D::Get().Remove(*this);
}

void Collider2D::Build(b2Body& body, const Mat4& localToBody) {
    Clear();
    _body = &body;
    _localToBody = localToBody;
    // An object scaled to nothing along an axis gets no fixtures, as Box2D cannot take flattened
    // polygons.
    const bool hasArea = std::abs(glm::determinant(glm::mat2(localToBody))) > kTinyLength;
    if (hasArea) AddShapes();
}

void Collider2D::Clear() {
    // `_body` is null before the first `Build`, but then there are no fixtures either.
    for (b2Fixture* fixture : _fixtures) _body->DestroyFixture(fixture);
    _fixtures.clear();
}

void Collider2D::AddFixture(const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.friction = 0;
    definition.density = 1;  // Nothing can stop a body without mass.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);

    // Triggers make no contacts: `Physics2D` looks for their overlaps itself, and so keeps them across a rebuild.
    if (isTrigger) definition.filter.maskBits = 0;
    _fixtures.push_back(_body->CreateFixture(&definition));
}

}  // namespace engine
