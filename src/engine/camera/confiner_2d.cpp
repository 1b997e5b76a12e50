#include "engine/camera/confiner_2d.h"

namespace engine {
namespace {

/// Left to a view that would fit exactly, so that rounding cannot take all its room away.
constexpr float kSlack = 0.0005f;

/// A view that does not fit between slanted sides is taken for this much smaller, until it does.
constexpr float kShrink = 0.95f;
constexpr int kMostShrinks = 100;

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

}  // namespace

void Confiner2D::Describe(Schema<Confiner2D>& schema) {
    schema.Optional("boundingShape", &Confiner2D::boundingShape);
}

Vec2 Confiner2D::Confine(Vec2 center, Vec2 halfView) {
    if (!boundingShape || boundingShape->Points().empty()) return center;

    const Mat4 toWorld = boundingShape->GetObject().LocalToWorld();
    _outline.clear();
    for (const Vec2& point : boundingShape->Points()) _outline.emplace_back(toWorld * Vec4(point, 0, 1));

    Bounds bounds{_outline[0], _outline[0]};
    for (const Vec2& point : _outline) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    halfView = glm::min(halfView, bounds.Extent() / 2.0f - kSlack);

    for (int i = 0; i < kMostShrinks; ++i, halfView *= kShrink) {
        if (FindRoom(halfView)) return NearestInRoom(center);
    }
    return bounds.Center();
}

bool Confiner2D::FindRoom(Vec2 halfView) {
    _room = _outline;
    Vec2 from = _outline.back();
    for (const Vec2& to : _outline) {
        const Vec2 inward = LeftOf(Normalized(to - std::exchange(from, to)));
        CutRoom(inward, glm::dot(inward, to) + glm::dot(glm::abs(inward), halfView));
    }
    return !_room.empty();
}

/// Keeps the part of the room that lies at least `limit` along `inward`.
void Confiner2D::CutRoom(Vec2 inward, float limit) {
    _uncut.swap(_room);
    _room.clear();
    for (std::size_t i = 0; i < _uncut.size(); ++i) {
        const Vec2 from = _uncut[i];
        const Vec2 to = _uncut[(i + 1) % _uncut.size()];
        const float fromDepth = glm::dot(inward, from) - limit;
        const float toDepth = glm::dot(inward, to) - limit;
        if (fromDepth >= 0) _room.push_back(from);
        if (fromDepth * toDepth < 0) _room.push_back(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
    }
}

Vec2 Confiner2D::NearestInRoom(Vec2 point) const {
    bool inside = true;
    Vec2 nearest = _room.back();
    Vec2 from = _room.back();
    for (const Vec2& to : _room) {
        const Vec2 along = Normalized(to - from);
        inside = inside && glm::dot(LeftOf(along), point - from) >= 0;

        const Vec2 onSide = from + along * std::clamp(glm::dot(along, point - from), 0.0f, glm::distance(from, to));
        if (glm::distance(onSide, point) < glm::distance(nearest, point)) nearest = onSide;
        from = to;
    }
    return inside ? point : nearest;
}

}  // namespace engine
