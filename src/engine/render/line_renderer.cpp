/*
 * Draws a row of points as a flat band that faces the viewer. Draw places the points in the world,
 * measures the whole line, and cuts each visible span into pieces by its share of that length.
 * RibAt gives the four vertices of each cut, and one fixed index pattern joins every two
 * neighbouring ribs of a span.
 */
#include "engine/render/line_renderer.h"

namespace engine {

namespace {

/// However few its points, a line is cut into this many pieces, for the gradient's keys and for perspective.
constexpr float kFewestPieces = 24;

/// A sharp corner is widened to no more than this.
constexpr float kLongestMitre = 2;

constexpr std::array<DrawList::Index, 18> kPieceIndices = {0, 1, 4, 4, 1, 5, 1, 2, 5, 5, 2, 6, 2, 3, 6, 6, 3, 7};

/// Across the way from one point to the next, as the viewer sees it. Zero where they coincide.
Vec3 SideOf(const View& view, Vec3 from, Vec3 to) {
    return Normalized(glm::cross(Normalized(to - from), Normalized(view.ToViewer(from))));
}

// Lengthens the side so that the band keeps its width through a bend: a right-angled turn has a
// dot product of 0.71 and gets a length of 1.41. At the line's ends the other side is zero, which
// leaves `side` as it is.
Vec3 Mitre(Vec3 side, Vec3 otherSide) {
    const Vec3 middle = Normalized(side + otherSide);
    return middle / std::max(glm::dot(middle, side), 1 / kLongestMitre);
}

}  // namespace

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Extends<MaterialRenderer>()
        .Field("points", &LineRenderer::points)
        .Field("worldSpace", &LineRenderer::worldSpace)
        .Field("widthMultiplier", &LineRenderer::widthMultiplier)
        .Field("softness", &LineRenderer::softness)
        .Field("gradient", &LineRenderer::gradient);
}

void LineRenderer::Draw(DrawList& list) {
    if (points.size() < 2 || widthMultiplier <= 0) return;

    const Mat4 transform = worldSpace ? Mat4() : list.Transform();
    const int last = static_cast<int>(points.size()) - 1;
    const auto point = [&](int i) { return Vec3(transform * Vec4(points[std::clamp(i, 0, last)], 1)); };
    float length = 0;
    for (int i = 0; i < last; ++i) length += glm::distance(point(i), point(i + 1));
    if (length <= kTinyLength) return;

    const View& view = list.GetView();
    const TextureRegion region = material.RegionAt(view.PixelsPerUnit(point(last / 2)), true);
    list.SetTransform(Mat4());

    float distance = 0;
    for (int i = 0; i < last; ++i) {
        const Vec3 from = point(i);
        const Vec3 to = point(i + 1);
        const float span = glm::distance(from, to);
        const float start = std::exchange(distance, distance + span);
        // `distance` has already moved on, so a span out of sight still counts in the gradient and
        // the texture of those after it.
        if (!view.Sees(Lerp(from, to, 0.5f), span / 2 + widthMultiplier)) continue;

        const Vec3 side = SideOf(view, from, to);
        const Vec3 firstSide = Mitre(side, SideOf(view, point(i - 1), from));
        const Vec3 lastSide = Mitre(side, SideOf(view, to, point(i + 2)));
        // A span of 1 in a line of 4 gets 6 pieces. One without length gets none, and the loop's
        // second condition then prevents a division by zero.
        const float pieces = std::ceil(kFewestPieces * span / length);
        std::array<Vertex, 8> piece;
        for (float cut = 0; cut <= pieces && pieces > 0; ++cut) {
            const float t = cut / pieces;
            const Rib rib = RibAt(view, Lerp(from, to, t), Lerp(firstSide, lastSide, t), start + span * t, length);
            // The previous rib moves to the first four places and the new one goes behind it. At
            // cut 0 there is only one rib, so nothing is drawn yet.
            std::ranges::copy(rib, std::shift_left(piece.begin(), piece.end(), rib.size()));
            if (cut > 0) list.AddTriangles(piece, kPieceIndices, region);
        }
    }
}

LineRenderer::Rib LineRenderer::RibAt(const View& view, Vec3 point, Vec3 side, float distance, float length) const {
    // With a pixel of 0.02, a width of 0.1 has its core out to 0.04 and fades to nothing at 0.06.
    // A width of 0.005 is drawn as 0.02, at a quarter of its strength.
    const float pixel = 1 / view.PixelsPerUnit(point);
    const float width = std::max(widthMultiplier, pixel);
    const float outer = (width + pixel) / 2;
    const float inner = (width - pixel) / 2 * (1 - Clamp01(softness));
    const Color core = (gradient.Evaluate(distance / length) * Tint()).Faded(widthMultiplier / width);

    const auto at = [&](float offset, Color shade) {
        return Vertex{point + side * offset, shade, {distance, 0.5f + offset / (2 * outer)}};
    };
    return {at(-outer, kClear), at(-inner, core), at(inner, core), at(outer, kClear)};
}

}  // namespace engine
