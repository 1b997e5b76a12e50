#pragma once

#include <optional>

#include "engine/core/ref_list.h"
#include "engine/core/service.h"
#include "engine/physics/layer.h"
#include "engine/scene/component.h"

namespace engine {

/// A volume by which a ray can pick its object. It moves, turns and scales with the object. Both kinds take
///
///     center: [0, 0.2, 0]
///     layer: Clickable      # the default
class PickCollider : public Component {
public:
    static void Describe(Schema<PickCollider>& schema);

    /// How far along the ray it enters the volume; nothing if it misses, or starts inside.
    std::optional<float> Intersect(const Ray& ray) const;

    Vec3 center;
    PhysicsLayer layer = PhysicsLayer::Clickable;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// The multiple of `step` at which the line enters, in the object's own space with `center` as the origin.
    virtual std::optional<float> Enter(Vec3 origin, Vec3 step) const = 0;
};

/// `BoxPickCollider: {size: [1, 0.4, 0.6]}`
class BoxPickCollider : public PickCollider {
public:
    static void Describe(Schema<BoxPickCollider>& schema);

    Vec3 size{1};

private:
    std::optional<float> Enter(Vec3 origin, Vec3 step) const override;
};

/// `SpherePickCollider: {radius: 0.3}`
class SpherePickCollider : public PickCollider {
public:
    static void Describe(Schema<SpherePickCollider>& schema);

    float radius = 0.5f;

private:
    std::optional<float> Enter(Vec3 origin, Vec3 step) const override;
};

/// Finds what a ray points at in a 3D scene.
class Picking : public Service<Picking> {
public:
    /// The object of the nearest collider within `length`, or an empty reference.
    Ref<Object> Raycast(const Ray& ray, float length, LayerMask mask);

private:
    friend class PickCollider;

    RefList<PickCollider> _colliders;
};

}  // namespace engine
