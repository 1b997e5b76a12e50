#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref_list.h"
#include "engine/core/service.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

class b2World;

namespace engine {

/// Where a ray has met a collider.
struct RaycastHit2D {
    Vec2 point;
    Vec2 normal;  ///< Of length 1, pointing away from the collider.
};

/// Moves the bodies of all scenes in fixed steps, and tells objects what they have touched.
class Physics2D : public Service<Physics2D> {
public:
    Physics2D();
    ~Physics2D();

    /// The first solid collider on the way. Triggers, and a collider that the ray starts in, are not hit; nor is
    /// anything when `direction`, otherwise of length 1, is zero.
    std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask);

    /// Simulates one fixed step, and then delivers its trigger events.
    void Step();

    /// Puts the objects of the bodies where they are to be seen in this frame.
    void Interpolate();

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    struct Overlap {
        Ref<Collider2D> visitor;
        Ref<Collider2D> other;

        bool operator==(const Overlap&) const = default;
    };

    void Add(Collider2D& collider);
    void Remove(const Collider2D& collider);

    void FollowObjects();
    void BuildStale();
    void FindOverlaps(Collider2D& visitor);
    void DeliverOverlaps();

    std::unique_ptr<b2World> _world;

    /// Holds all colliders that have no body, since Box2D spends time on every body in every step.
    b2Body* _ground;

    RefList<Rigidbody2D> _bodies;
    RefList<Collider2D> _grounded;
    RefList<Collider2D> _visitors;  ///< The colliders that set off triggers.
    std::vector<Ref<Collider2D>> _stale;
    std::vector<Overlap> _found;
    std::vector<Overlap> _announced;
};

}  // namespace engine
