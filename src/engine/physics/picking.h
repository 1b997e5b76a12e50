#pragma once

#include <optional>

#include "engine/core/ref_list.h"
#include "engine/core/service.h"
#include "engine/physics/layer.h"
#include "engine/scene/component.h"

namespace engine {

/// A box by which a ray can pick its object. It moves, turns and scales with the object.
///
///     BoxPickCollider: {center: [0, 0.2, 0], size: [1, 0.4, 0.6]}    # the layer is Clickable unless told
class BoxPickCollider : public Component {
public:
    static void Describe(Schema<BoxPickCollider>& schema);

    /// How far along the ray it enters the box; nothing if it misses, or starts inside.
    std::optional<float> Intersect(const Ray& ray) const;

    Vec3 center;
    Vec3 size{1};
    PhysicsLayer layer = PhysicsLayer::Clickable;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Finds what a ray points at in a 3D scene.
class Picking : public Service<Picking> {
public:
    /// The object of the nearest collider within `length`, or an empty reference.
    Ref<Object> Raycast(const Ray& ray, float length, LayerMask mask);

private:
    friend class BoxPickCollider;

    RefList<BoxPickCollider> _colliders;
};

}  // namespace engine
