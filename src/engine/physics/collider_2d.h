#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/physics/layer.h"
#include "engine/scene/component.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class Collider2D;

/// For components that want to hear when a collider of their object begins or ceases to overlap another, one of the
/// two being a trigger and one on a body that is not kinematic. Both objects hear of it after the physics step, once
/// for each pair of colliders. Switching a collider off counts as leaving; destroying it does not.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider2D& /*other*/) {}
    virtual void OnTriggerExit(Collider2D& /*other*/) {}

protected:
    virtual ~TriggerListener() = default;
};

/// An area of the plane that stops bodies or, as a trigger, notices them. It rides on the `Rigidbody2D` of its object
/// if there is one, and otherwise follows the object as it moves and turns. A change of scale alone is not followed,
/// so that an object can pulse for free. Every kind takes
///
///     isTrigger: true
///     layer: Obstacle
class Collider2D : public Component {
public:
    static void Describe(Schema<Collider2D>& schema);

    bool HasTag(std::string_view tag) const { return GetObject().tag == tag; }

    bool isTrigger = false;
    PhysicsLayer layer = PhysicsLayer::Default;

protected:
    /// Has `AddShapes` called again before the collider is next needed.
    void Invalidate();

    /// Gives the collider's shapes, in the object's own space, through the three calls below.
    virtual void AddShapes() = 0;

    void AddCircle(Vec2 center, float radius);
    void AddConvex(std::span<const Vec2> corners);

    /// A closed wall without seams, which stops what comes from its right: from outside, if it runs counter-clockwise.
    void AddLoop(std::span<const Vec2> corners);

private:
    friend class Physics2D;

    void OnEnable() override;
    void OnDisable() override;

    void Build(b2Body& body, const Mat4& localToBody);
    void Clear();
    void AddFixture(const b2Shape& shape);
    Vec2 ToBody(Vec2 point) const { return _localToBody * Vec4(point, 0, 1); }

    bool _stale = false;
    Vec2 _builtAt;
    Quat _builtTurn;
    b2Body* _body = nullptr;
    std::vector<b2Fixture*> _fixtures;
    Mat4 _localToBody;
};

}  // namespace engine
