/*
 * Builds shapes out of flat faces and places them in the world for one view. The shape functions
 * feed rectangles, circles and bands to a Builder, which merges corners that lie together into
 * shared points. Finish then finds each face's neighbours through those shared points, so it has
 * to come after the last face. PlacedMesh keeps its faces in the mesh's order, so one index serves
 * both lists.
 */
#include "engine/render/mesh.h"

#include <map>

namespace engine {

namespace {

constexpr float kHalf = 0.5f;

// The remainder makes the last step give exactly the first point again, so a ring closes without a
// gap.
Vec2 OnCircle(int step, int steps) {
    const float angle = 2 * kPi * static_cast<float>(step % steps) / static_cast<float>(steps);
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

/// Joins faces into a mesh wherever their corners meet.
class Mesh::Builder {
public:
    struct Spot {
        Vec3 position;
        Vec2 uv;
    };

    /// Corners that coincide become one, and a face without an area is left out.
    void Add(std::span<const Spot> spots) {
        std::vector<Corner> corners;
        Vec3 normal;
        for (std::size_t i = 0; i < spots.size(); ++i) {
            const Vec3 next = spots[(i + 1) % spots.size()].position;
            // The sum over a fan from the first corner, which also holds when some corners
            // coincide. The next corner comes first in the product because the axes are
            // left-handed: a quad with x to the right and y up gets a normal along -z, toward a
            // viewer who looks along z.
            normal += glm::cross(next - spots[0].position, spots[i].position - spots[0].position);
            const int point = PointAt(spots[i].position);
            // Of corners that coincide in a row, the last one stays, with its own uv.
            if (point != PointAt(next)) corners.push_back({point, spots[i].uv});
        }
        if (corners.size() < 3 || normal == Vec3(0)) return;

        _mesh._faces.push_back(
            {static_cast<int>(_mesh._corners.size()), static_cast<int>(corners.size()), glm::normalize(normal)});
        _mesh._corners.insert(_mesh._corners.end(), corners.begin(), corners.end());
    }

    /// A rectangle that shows the whole texture.
    void AddRectangle(Vec3 center, Vec3 right, Vec3 up) {
        const auto spot = [&](float x, float y) {
            return Spot{center + right * (x - kHalf) + up * (y - kHalf), {x, y}};
        };
        Add(std::array{spot(0, 0), spot(1, 0), spot(1, 1), spot(0, 1)});
    }

    void AddCircle(int sides, Vec3 center, Vec3 right, Vec3 up) {
        std::vector<Spot> spots;
        for (int i = 0; i < sides; ++i) {
            const Vec2 way = OnCircle(i, sides);
            spots.push_back({center + right * way.x + up * way.y, way * kHalf + kHalf});
        }
        Add(spots);
    }

    /// The surface between two points of a lathe's profile, which shows the texture's rows from `vFrom` to `vTo`.
    void AddBand(int sides, Vec2 from, Vec2 to, float vFrom, float vTo) {
        // A flat step to or from the axis becomes one polygon instead of a ring of triangles.
        // Going outward it faces down, going inward it faces up, as the outside lies to the right
        // of the profile.
        if (from.y == to.y && from.x == 0) return AddCircle(sides, {0, to.y, 0}, {to.x, 0, 0}, {0, 0, -to.x});
        if (from.y == to.y && to.x == 0) return AddCircle(sides, {0, to.y, 0}, {from.x, 0, 0}, {0, 0, from.x});

        const auto spot = [sides](int side, Vec2 point, float v) {
            const Vec2 way = OnCircle(side, sides) * point.x;
            return Spot{{way.x, point.y, way.y}, {static_cast<float>(side) / static_cast<float>(sides), v}};
        };
        for (int i = 0; i < sides; ++i) {
            // Where a radius is zero, two of the corners coincide and Add makes a triangle. On the
            // last side u reaches 1 while the position wraps round to the start; the seam works
            // because the uv belongs to the corner and not to the shared point.
            Add(std::array{spot(i, from, vFrom), spot(i + 1, from, vFrom), spot(i + 1, to, vTo), spot(i, to, vTo)});
        }
    }

    Mesh Finish() {
        std::map<std::pair<int, int>, int> faceOfEdge;
        // Faces that wind the same way run along their common edge in opposite directions, so the
        // neighbour across 3 to 7 is the face that has 7 to 3. All edges must be in the map before
        // the second pass looks them up. An edge without a match keeps kNoFace.
        ForEachEdge([&](int face, Corner& corner, int next) { faceOfEdge[{corner.point, next}] = face; });
        ForEachEdge([&](int, Corner& corner, int next) {
            const auto opposite = faceOfEdge.find({next, corner.point});
            if (opposite != faceOfEdge.end()) corner.neighbour = opposite->second;
        });
        return std::move(_mesh);
    }

private:
    int PointAt(Vec3 position) {
        std::vector<Vec3>& points = _mesh._points;
        const auto found =
            std::ranges::find_if(points, [&](Vec3 point) { return glm::distance(point, position) < kTinyLength; });
        if (found != points.end()) return static_cast<int>(found - points.begin());

        points.push_back(position);
        _mesh._radius = std::max(_mesh._radius, glm::length(position));
        return static_cast<int>(points.size()) - 1;
    }

    template <class Visit>
    void ForEachEdge(Visit visit) {
        for (int index = 0; index < std::ssize(_mesh._faces); ++index) {
            const Face& face = _mesh._faces[index];
            Corner* corners = &_mesh._corners[face.firstCorner];
            for (int i = 0; i < face.cornerCount; ++i) {
                visit(index, corners[i], corners[(i + 1) % face.cornerCount].point);
            }
        }
    }

    Mesh _mesh;
};

Mesh Mesh::Box() {
    Builder builder;
    for (const float sign : {-1.0f, 1.0f}) {
        builder.AddRectangle({0, 0, sign * kHalf}, {-sign, 0, 0}, {0, 1, 0});
        builder.AddRectangle({sign * kHalf, 0, 0}, {0, 0, sign}, {0, 1, 0});
        builder.AddRectangle({0, sign * kHalf, 0}, {1, 0, 0}, {0, 0, sign});
    }
    return builder.Finish();
}

Mesh Mesh::Wedge() {
    Builder builder;
    builder.AddRectangle({0, 0, 0}, {1, 0, 0}, {0, 1, 1});
    builder.AddRectangle({0, 0, kHalf}, {-1, 0, 0}, {0, 1, 0});
    builder.AddRectangle({0, -kHalf, 0}, {1, 0, 0}, {0, 0, -1});
    for (const float x : {-kHalf, kHalf}) {
        const auto spot = [x](float z, float y) { return Builder::Spot{{x, y - kHalf, z - kHalf}, {z, y}}; };
        std::array side{spot(0, 0), spot(1, 0), spot(1, 1)};
        // The same order of corners would face inward on this side, so it is reversed.
        if (x < 0) std::ranges::reverse(side);
        builder.Add(side);
    }
    return builder.Finish();
}

Mesh Mesh::Quad() {
    Builder builder;
    builder.AddRectangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    return builder.Finish();
}

Mesh Mesh::Disc(int sides) {
    Builder builder;
    builder.AddCircle(sides, {0, 0, 0}, {kHalf, 0, 0}, {0, kHalf, 0});
    return builder.Finish();
}

Mesh Mesh::Sphere(int sides) {
    const int bands = (sides + 1) / 2;
    std::vector<Vec2> profile;
    for (int i = 0; i <= bands; ++i) {
        const Vec2 way = OnCircle(i, 2 * bands) * kHalf;
        // From the bottom pole to the top: the first point is (0, -0.5). Twelve sides give six
        // bands.
        profile.emplace_back(way.y, -way.x);
    }
    return Lathe(sides, profile);
}

Mesh Mesh::Frustum(int sides, float top) {
    Builder builder;
    const Vec2 foot(kHalf, -kHalf);
    const Vec2 head(kHalf * top, kHalf);
    builder.AddBand(sides, {0, foot.y}, foot, 0, 0);
    builder.AddBand(sides, foot, head, 0, 1);
    // With a `top` of 0 all corners of this circle coincide, so Add drops it, and the band below
    // ends in a point.
    builder.AddBand(sides, head, {0, head.y}, 1, 1);
    return builder.Finish();
}

Mesh Mesh::Torus(int sides, float thickness) {
    constexpr int kTubeSides = 6;
    const float tube = thickness / 2;
    std::vector<Vec2> profile;
    // A thickness of 0.2 puts the tube's centre at radius 0.4, so it reaches from 0.3 to 0.5. The
    // last point repeats the first, which closes the tube.
    for (int i = 0; i <= kTubeSides; ++i) profile.push_back(Vec2(kHalf - tube, 0) + OnCircle(i, kTubeSides) * tube);
    return Lathe(sides, profile);
}

Mesh Mesh::Lathe(int sides, std::span<const Vec2> profile) {
    Builder builder;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const float step = 1 / static_cast<float>(profile.size() - 1);
        // Rows are shared out by the number of points and not by length: three points split the
        // texture at 0.5.
        const float v = static_cast<float>(i) * step;
        builder.AddBand(sides, profile[i - 1], profile[i], v - step, v);
    }
    return builder.Finish();
}

void PlacedMesh::Place(const Mesh& mesh, const Mat4& transform, const View& view, bool twoSided) {
    points.clear();
    for (const Vec3& point : mesh.Points()) points.emplace_back(transform * Vec4(point, 1));

    // Cofactors turn normals rightly under any scale, also one that flattens an axis.
    const Vec3 x = transform[0], y = transform[1], z = transform[2];
    glm::mat3 turn(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    // The product is the determinant. It is negative under a mirroring scale, such as -1 along x,
    // where the cofactors would point inward.
    if (glm::dot(x, turn[0]) < 0) turn = -turn;

    faces.clear();
    for (const Mesh::Face& face : mesh.Faces()) {
        const Vec3 normal = turn * face.normal;
        const float facing = glm::dot(normal, view.ToViewer(points[mesh.CornersOf(face)[0].point]));
        // A face seen edge-on, or one whose normal a flattening scale has made zero, has a facing
        // of 0. It stays hidden even on a two-sided mesh, and so a zero normal is never
        // normalized.
        const bool shown = facing > 0 || (twoSided && facing < 0);
        faces.push_back({shown ? glm::normalize(facing > 0 ? normal : -normal) : normal, shown});
    }
}

}  // namespace engine
