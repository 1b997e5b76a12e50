#include "engine/physics/picking.h"

#include <limits>

namespace engine {

void PickCollider::Describe(Schema<PickCollider>& schema) {
    schema.Field("center", &PickCollider::center).Field("layer", &PickCollider::layer);
}

std::optional<float> PickCollider::Intersect(const Ray& ray) const {
    const Mat4 toLocal = glm::inverse(GetObject().LocalToWorld());
    const auto distance = Enter(Vec3(toLocal * Vec4(ray.origin, 1)) - center, toLocal * Vec4(ray.direction, 0));
    return distance && *distance >= 0 ? distance : std::nullopt;
}

void PickCollider::OnEnable() {
    Picking::Get()._colliders.Add(*this);
}

void PickCollider::OnDisable() {
    Picking::Get()._colliders.Remove(*this);
}

void BoxPickCollider::Describe(Schema<BoxPickCollider>& schema) {
    schema.Extends<PickCollider>().Field("size", &BoxPickCollider::size);
}

std::optional<float> BoxPickCollider::Enter(Vec3 origin, Vec3 step) const {
    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = size[axis] / 2;
        if (step[axis] == 0) {
            if (std::abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        const float middle = -origin[axis] / step[axis];
        const float reach = half / std::abs(step[axis]);
        enter = std::max(enter, middle - reach);
        leave = std::min(leave, middle + reach);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

void SpherePickCollider::Describe(Schema<SpherePickCollider>& schema) {
    schema.Extends<PickCollider>().Field("radius", &SpherePickCollider::radius);
}

std::optional<float> SpherePickCollider::Enter(Vec3 origin, Vec3 step) const {
    const float stepSquared = glm::dot(step, step);
    const float nearest = -glm::dot(origin, step) / stepSquared;
    const Vec3 miss = origin + step * nearest;
    const float depthSquared = radius * radius - glm::dot(miss, miss);
    return depthSquared >= 0 ? std::optional(nearest - std::sqrt(depthSquared / stepSquared)) : std::nullopt;
}

Ref<Object> Picking::Raycast(const Ray& ray, float length, LayerMask mask) {
    Ref<Object> nearest;
    _colliders.ForEach([&](const PickCollider& collider) {
        const auto distance = mask.Has(collider.layer) ? collider.Intersect(ray) : std::nullopt;
        if (!distance || *distance > length) return;
        length = *distance;
        nearest = &collider.GetObject();
    });
    return nearest;
}

}  // namespace engine
