/*
 * Finds the object under a ray by testing every enabled box in turn. Boxes enter and leave the
 * list of `Picking` as they are switched on and off, and each tests the ray in its object's own
 * space, where its sides lie along the axes.
 */
#include "engine/physics/picking.h"

#include <limits>

namespace engine {

void BoxPickCollider::Describe(Schema<BoxPickCollider>& schema) {
    schema.Field("center", &BoxPickCollider::center)
        .Field("size", &BoxPickCollider::size)
        .Field("layer", &BoxPickCollider::layer);
}

void BoxPickCollider::OnEnable() {
    Picking::Get()._colliders.Add(*this);
}

void BoxPickCollider::OnDisable() {
    Picking::Get()._colliders.Remove(*this);
}

std::optional<float> BoxPickCollider::Intersect(const Ray& ray) const {
    const Mat4 toLocal = glm::inverse(GetObject().LocalToWorld());
    const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)) - center;
    // Left unnormalized, so that distances keep the measure of the world ray and can be compared
    // between objects of different scale.
    const Vec3 step = toLocal * Vec4(ray.direction, 0);

    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = size[axis] / 2;
        // A ray parallel to these two sides either misses or is not limited by them; dividing
        // would fail.
        if (step[axis] == 0) {
            if (std::abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        // From -3 with step 1 and half 0.5, the middle is at 3 and the reach 0.5: in at 2.5, out
        // at 3.5.
        const float middle = -origin[axis] / step[axis];
        const float reach = half / std::abs(step[axis]);
        enter = std::max(enter, middle - reach);
        leave = std::min(leave, middle + reach);
    }
    // The ray is inside the box only once it has entered on all axes and left on none. A negative
    // `enter` means a start inside, or a box behind.
    return 0 <= enter && enter <= leave ? std::optional(enter) : std::nullopt;
}

Ref<Object> Picking::Raycast(const Ray& ray, float length, LayerMask mask) {
    Ref<Object> nearest;
    _colliders.ForEach([&](const BoxPickCollider& collider) {
        const auto distance = mask.Has(collider.layer) ? collider.Intersect(ray) : std::nullopt;
        if (!distance || *distance > length) return;
        // Shortening the ray leaves only boxes at least as near to replace this one.
        length = *distance;
        nearest = &collider.GetObject();
    });
    return nearest;
}

}  // namespace engine
