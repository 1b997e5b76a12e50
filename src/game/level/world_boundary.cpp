/*
 * Builds a level's walls, camera limit and border sprites from one rectangle. A single polygon
 * collider serves twice: UpdatePolygon first gives it the wall shape for the composite to build
 * from, then reshapes it as the larger camera limit. Start raises OnBoundaryUpdate with that
 * polygon, and a WorldConfinerSetter that is already listening hands it to its confiner.
 */
#include "game/level/world_boundary.h"

#include "engine/camera/confiner_2d.h"

namespace Quorvel {
namespace {

constexpr float kSmallestSide = 8;
constexpr float kStripThickness = 1;

void PlaceStrip(const Ref<SpriteRenderer>& strip, Vec2 position, float length) {
    if (!strip) return;
    strip->GetObject().SetWorldPosition({position, 0});
    strip->size = Vec2(length, kStripThickness);
}

}  // namespace

void WorldBoundary::Describe(Schema<WorldBoundary>& schema) {
    schema.Field("worldRect", &WorldBoundary::worldRect)
        .Field("cameraConfinerOffset", &WorldBoundary::cameraConfinerOffset)
        .Field("polygonCollider", &WorldBoundary::polygonCollider)
        .Field("compositeCollider", &WorldBoundary::compositeCollider)
        .Field("boundaryColor", &WorldBoundary::boundaryColor)
        .Optional("topBoundarySprite", &WorldBoundary::topBoundarySprite)
        .Optional("rightBoundarySprite", &WorldBoundary::rightBoundarySprite)
        .Optional("bottomBoundarySprite", &WorldBoundary::bottomBoundarySprite)
        .Optional("leftBoundarySprite", &WorldBoundary::leftBoundarySprite)
        .Required("cornerSprites", &WorldBoundary::cornerSprites)
        .Operation("UpdatePolygon", &WorldBoundary::UpdatePolygon)
        .Operation("SimplifyValues", &WorldBoundary::SimplifyValues);
}

void WorldBoundary::UpdatePolygon() {
    const Vec2 center(worldRect.x, worldRect.y);
    const Vec2 size(worldRect.z, worldRect.w);

    // The composite keeps the walls when the polygon goes on to become the cameras' limit.
    SetPolygon(Bounds::Around(center, size), true);
    // Must run while the polygon still has the wall shape, before the next call replaces it.
    compositeCollider->GenerateGeometry();
    // Twice the offset moves each side out by one offset: a 10 by 10 level with an offset of 1
    // gets a 12 by 12 limit.
    SetPolygon(Bounds::Around(center, size + 2 * cameraConfinerOffset), false);

    // The rectangle is relative to the object, but the sprites are placed in world space, so the
    // object's position is added.
    PlaceSprites(Vec2(GetObject().WorldPosition()) + center, size);
}

void WorldBoundary::SimplifyValues() {
    worldRect.z = std::max(worldRect.z, kSmallestSide);
    worldRect.w = std::max(worldRect.w, kSmallestSide);
    // Flooring after the minimum can't break it, as 8 is whole: 7.9 becomes 8 and 10.7 becomes 10.
    // The centre is floored too, so -2.5 becomes -3.
    worldRect = glm::floor(worldRect);
    UpdatePolygon();
}

void WorldBoundary::Start() {
    UpdatePolygon();
    OnBoundaryUpdate.Raise(polygonCollider);
}

void WorldBoundary::SetPolygon(const Bounds& bounds, bool usedByComposite) const {
    const auto corners = CornersOf(bounds);
    polygonCollider->SetPoints({corners.begin(), corners.end()});
    polygonCollider->SetUsedByComposite(usedByComposite);
}

void WorldBoundary::PlaceSprites(Vec2 center, Vec2 size) const {
    // Puts each strip's centre half its thickness outside the edge. For a side of 10 that is 5.5,
    // so the strip's inner edge lies on the boundary at 5.
    const Vec2 toStrip = (size + kStripThickness) / 2.0f;
    PlaceStrip(topBoundarySprite, center + Vec2(0, toStrip.y), size.x);
    PlaceStrip(rightBoundarySprite, center + Vec2(toStrip.x, 0), size.y);
    PlaceStrip(bottomBoundarySprite, center - Vec2(0, toStrip.y), size.x);
    PlaceStrip(leftBoundarySprite, center - Vec2(toStrip.x, 0), size.y);

    const auto [topRight, topLeft, bottomLeft, bottomRight] = CornersOf(Bounds::Around(center, size));
    // Reordered to match cornerSprites, which run clockwise from the top left. All four must be
    // set, as they get no null check like the strips.
    const std::array corners{topLeft, topRight, bottomRight, bottomLeft};
    for (std::size_t i = 0; i < corners.size(); ++i) cornerSprites[i]->GetObject().SetWorldPosition({corners[i], 0});
}

void WorldConfinerSetter::Describe(Schema<WorldConfinerSetter>& schema) {
    schema.Needs<Confiner2D>();
}

void WorldConfinerSetter::OnEnable() {
    // The confiner is looked up once here and held by the listener, which is registered under this
    // component so that OnDisable can remove it.
    WorldBoundary::OnBoundaryUpdate.Add(this, [confiner = Get<Confiner2D>()](Ref<PolygonCollider2D> polygon) {
        confiner->boundingShape = polygon;
        confiner->SetEnabled(true);
    });
}

}  // namespace Quorvel
