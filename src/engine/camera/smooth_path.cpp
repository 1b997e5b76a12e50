/*
 * Turns waypoints into cubic spans and answers queries by the distance travelled along them.
 * SetWaypoints builds the spans and empties the distance table, the next query that needs the
 * table fills it, and PlaceAt searches it for a span and the t within that span. Spans stay in the
 * object's own space, and each query takes its result to the world.
 */
#include "engine/camera/smooth_path.h"

namespace engine {
namespace {

constexpr std::size_t kSamplesPerSpan = 32;

/// The heading at each waypoint: that of the parabola through it and its neighbours, so that uneven spacing makes no
/// loops. The ends run out straight.
std::vector<Vec3> Headings(const std::vector<Vec3>& points) {
    const std::size_t last = points.size() - 1;
    const auto chord = [&](std::size_t from) { return Normalized(points[from + 1] - points[from]); };

    std::vector<Vec3> headings(points.size(), chord(0));
    // Two points make a straight line, and there is no inner heading for the ends to lean on.
    if (last == 1) return headings;

    for (std::size_t i = 1; i < last; ++i) {
        const float before = glm::distance(points[i - 1], points[i]);
        const float after = glm::distance(points[i], points[i + 1]);
        // The nearer neighbour counts for more: with distances of 1 before and 3 after, t is 0.25,
        // so three quarters come from the chord before.
        headings[i] = Lerp(chord(i - 1), chord(i), before / (before + after));
    }
    // This value makes the squared term of the first span vanish, so the curve sets out without
    // bending. The last heading mirrors it.
    headings[0] = (chord(0) * 3.0f - headings[1]) / 2.0f;
    headings[last] = (chord(last - 1) * 3.0f - headings[last - 1]) / 2.0f;
    return headings;
}

}  // namespace

void SmoothPath::Describe(Schema<SmoothPath>& schema) {
    schema.Required("waypoints", &SmoothPath::SetWaypoints);
}

void SmoothPath::SetWaypoints(std::vector<Vec3> waypoints) {
    // Equal neighbours would give a chord of length 0, which has no direction.
    if (waypoints.size() < 2 || std::ranges::adjacent_find(waypoints) != waypoints.end()) {
        throw Error("expected two or more waypoints, each apart from the one before");
    }

    const std::vector<Vec3> headings = Headings(waypoints);
    _spans.clear();
    _distances.clear();
    for (std::size_t i = 0; i + 1 < waypoints.size(); ++i) {
        const Vec3 chord = waypoints[i + 1] - waypoints[i];
        const Vec3 leaving = headings[i] * glm::length(chord);
        const Vec3 arriving = headings[i + 1] * glm::length(chord);
        // Coefficients run from the cube down to the constant. At t = 1 they add up to the next
        // waypoint and the slope is `arriving`, so neighbouring spans meet with one direction.
        _spans.push_back(
            {leaving + arriving - chord * 2.0f, chord * 3.0f - leaving * 2.0f - arriving, leaving, waypoints[i]});
    }
}

Vec3 SmoothPath::PositionAt(float distance) const {
    const auto [span, t] = PlaceAt(distance);
    return GetObject().LocalToWorld() * Vec4(span.At(t), 1);
}

Vec3 SmoothPath::TangentAt(float distance) const {
    const auto [span, t] = PlaceAt(distance);
    // The 0 keeps the object's translation out of a direction.
    return Normalized(Vec3(GetObject().LocalToWorld() * Vec4(span.SlopeAt(t), 0)));
}

std::vector<Vec3> SmoothPath::PositionsEvery(float spacing) const {
    if (spacing <= 0) throw Error("expected a spacing above 0");
    std::vector<Vec3> positions;
    // With a length of 10 and a spacing of 3 the places are 0, 3, 6 and 9.
    for (int i = 0; i <= FloorToInt(Length() / spacing); ++i) {
        positions.push_back(PositionAt(static_cast<float>(i) * spacing));
    }
    return positions;
}

const std::vector<float>& SmoothPath::Distances() const {
    if (!_distances.empty()) return _distances;

    // Summed in double precision, so that a straight path of a whole length measures exactly that.
    const glm::dmat3 toWorld(GetObject().LocalToWorld());
    double total = 0;
    // This leading 0 makes entry n the distance at sample n, which PlaceAt relies on to split n
    // into span and step.
    _distances.push_back(0);
    for (const Span& span : _spans) {
        glm::dvec3 previous = span.At(0);
        for (std::size_t sample = 1; sample <= kSamplesPerSpan; ++sample) {
            const glm::dvec3 point = span.At(static_cast<float>(sample) / kSamplesPerSpan);
            total += glm::length(toWorld * (point - std::exchange(previous, point)));
            _distances.push_back(static_cast<float>(total));
        }
    }
    return _distances;
}

SmoothPath::Place SmoothPath::PlaceAt(float distance) const {
    const std::vector<float>& distances = Distances();
    // These two returns also ensure that the search below finds an entry with another before it.
    if (distance <= 0) return {_spans.front(), 0};
    if (distance >= distances.back()) return {_spans.back(), 1};

    const auto after = std::ranges::upper_bound(distances, distance);
    const auto sample = static_cast<std::size_t>(after - distances.begin() - 1);
    // On a straight, unscaled span 64 long the samples lie 2 apart, so distance 5 falls halfway
    // between samples 2 and 3, and t is 2.5 / 32.
    const float within = (distance - after[-1]) / (*after - after[-1]);
    return {_spans[sample / kSamplesPerSpan],
            (static_cast<float>(sample % kSamplesPerSpan) + within) / kSamplesPerSpan};
}

}  // namespace engine
