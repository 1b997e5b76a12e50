#pragma once

#include <span>
#include <vector>

#include "engine/render/view.h"

namespace engine {

/// A shape made of flat, convex faces that know their neighbours.
class Mesh {
public:
    static constexpr int kNoFace = -1;

    struct Corner {
        int point = 0;
        Vec2 uv;
        int neighbour = kNoFace;  ///< The face across the edge from this corner to the next.
    };

    /// Its corners run counter-clockwise as seen from outside.
    struct Face {
        int firstCorner = 0;
        int cornerCount = 0;
        Vec3 normal;
    };

    // These fill the cube from -0.5 to 0.5. Round ones stand on the y axis; flat ones face a viewer who looks along z.
    static Mesh Box();
    static Mesh Wedge();  ///< A ramp that rises along z.
    static Mesh Quad();
    static Mesh Disc(int sides);
    static Mesh Sphere(int sides);
    static Mesh Frustum(int sides, float top);      ///< `top` is the width of the top, as a share of the bottom's.
    static Mesh Torus(int sides, float thickness);  ///< It lies flat, and is only as high as it is thick.

    /// Turns (radius, y) points about the y axis. The outside is to the right of the way through them.
    static Mesh Lathe(int sides, std::span<const Vec2> profile);

    std::span<const Corner> CornersOf(const Face& face) const {
        return std::span(_corners).subspan(face.firstCorner, face.cornerCount);
    }
    const std::vector<Vec3>& Points() const { return _points; }
    const std::vector<Face>& Faces() const { return _faces; }

    /// Of the ball about the origin that holds it.
    float Radius() const { return _radius; }

private:
    class Builder;

    std::vector<Vec3> _points;
    std::vector<Corner> _corners;
    std::vector<Face> _faces;
    float _radius = 0;
};

/// A mesh as one view sees it, in the world. It keeps its memory from one mesh to the next.
class PlacedMesh {
public:
    struct Face {
        Vec3 normal;  ///< On the viewer's side, if the face is shown.
        bool shown = false;
    };

    /// Faces that are turned away are not shown, unless the mesh is two-sided.
    void Place(const Mesh& mesh, const Mat4& transform, const View& view, bool twoSided);

    std::vector<Vec3> points;
    std::vector<Face> faces;
};

}  // namespace engine
