/*
 * Draws the outline as a strip of ribs, each of four vertices across the line, and joins
 * neighbours with quads. `Draw` lays the ribs from one end of the arc to the other, with shrinking
 * ones beyond both ends as round caps. The vertex and index buffers are members that each call
 * refills.
 */
#include "engine/ui/ellipse.h"

namespace engine {
namespace {

/// How far, in pixels, a straight piece may be from the true curve.
constexpr float kFlatness = 0.1f;
constexpr int kCapSteps = 5;

/// Across the line: clear, solid, solid, clear.
constexpr DrawList::Index kRibVertices = 4;

/// Joins each rib to the next with three quads.
void JoinRibs(std::size_t vertexCount, std::vector<DrawList::Index>& indices) {
    indices.clear();
    for (DrawList::Index i = 0; i + kRibVertices < vertexCount; ++i) {
        // A rib's last vertex has no neighbour further out. Two ribs give 8 vertices: `i` runs
        // from 0 to 3, 3 is skipped, and three quads remain.
        if (i % kRibVertices == kRibVertices - 1) continue;
        const DrawList::Index next = i + kRibVertices;
        indices.insert(indices.end(), {i, i + 1, next, next, i + 1, next + 1});
    }
}

}  // namespace

void Ellipse::Describe(Schema<Ellipse>& schema) {
    schema.Extends<Graphic>().Field("lineWeight", &Ellipse::lineWeight).Field("arc", &Ellipse::arc);
}

void Ellipse::Draw(DrawList& list, const Bounds& box, Color tint) {
    const Vec2 outer = box.Extent() * 0.5f;
    // The cap keeps `radii` above zero. In a box of 40 by 20, a weight of 30 becomes 10, which
    // leaves radii of 15 and 5.
    const float halfWeight = std::min({lineWeight, outer.x, outer.y}) * 0.5f;
    const float pixelsPerUnit = list.PixelsPerUnit();
    if (halfWeight <= 0 || arc <= 0 || pixelsPerUnit <= 0 || !list.Sees(box)) return;

    // Each edge fades over one pixel. A line that is thinner than that is drawn fainter instead.
    const float pixel = 1 / pixelsPerUnit;
    const Vec2 radii = outer - halfWeight;
    const auto addRib = [&](float angle, float half) {
        const Vec2 direction(std::sin(angle), std::cos(angle));
        const Vec2 middle = box.Center() + direction * radii;
        // An ellipse's normal is not the direction from its centre, except on the axes or in a
        // circle.
        const Vec2 normal = Normalized(direction / radii);
        // The fade straddles the true edge: with a half weight of 3 and a pixel of 1, it runs from
        // 2.5 to 3.5.
        const float core = std::max(half - pixel * 0.5f, 0.0f);
        const Color solid = tint.Faded(std::min(2 * half / pixel, 1.0f));
        _vertices.push_back({{middle - normal * (core + pixel), 0}, tint.WithAlpha(0)});
        _vertices.push_back({{middle - normal * core, 0}, solid});
        _vertices.push_back({{middle + normal * core, 0}, solid});
        _vertices.push_back({{middle + normal * (core + pixel), 0}, tint.WithAlpha(0)});
    };

    const float radius = std::max(radii.x, radii.y);
    const float halfArc = std::min(glm::radians(arc) * 0.5f, kPi);
    const auto addCapRib = [&](int step) {
        // At step 5 the turn is a right angle, so the rib has no width and lies half a weight past
        // the arc's end.
        const float turn = 0.5f * kPi * static_cast<float>(step) / kCapSteps;
        addRib(std::copysign(halfArc, turn) + std::sin(turn) * halfWeight / radius, std::cos(turn) * halfWeight);
    };

    // A chord over angle a strays from its circle by about r * a * a / 8. At a radius of 80 pixels
    // this gives 0.1 radians, and 63 steps for a full ring.
    const float stepAngle = std::sqrt(8 * kFlatness * pixel / radius);
    const int steps = FloorToInt(2 * halfArc / stepAngle) + 1;
    // A full ring needs no caps, as its first and last ribs meet at the bottom.
    const int capSteps = halfArc < kPi ? kCapSteps : 0;
    _vertices.clear();
    for (int i = -capSteps; i < 0; ++i) addCapRib(i);
    for (int i = 0; i <= steps; ++i) addRib(Lerp(-halfArc, halfArc, static_cast<float>(i) / steps), halfWeight);
    for (int i = 1; i <= capSteps; ++i) addCapRib(i);

    JoinRibs(_vertices.size(), _indices);
    list.AddTriangles(_vertices, _indices);
}

}  // namespace engine
