#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh.h"

namespace engine {

/// Collects the opaque, untextured meshes of one view into a few batches: one for each number of lamps that reach a
/// face, and one of fringes.
///
/// A fringe is a strip one pixel wide along an outline or a crease, which fades from the face's colour to nothing. It
/// smooths the edge for a small part of what multisampling costs without a graphics card.
class SolidList {
public:
    using Index = std::uint32_t;

    struct PackedVertex {
        Vec3 position;
        Vec3 normal;
        Pixel shade;   ///< The colour under all but the lamps, and the coverage.
        Pixel albedo;  ///< What the lamps' light is multiplied by.
    };

    struct Surface {
        Vec3 albedo;  ///< Is lit.
        Vec3 glow;    ///< Is added.
        bool twoSided = false;
    };

    void Begin(const View& view, const Lighting& lighting);

    /// Near meshes should come first, so that what they hide is never shaded.
    void Add(const Mesh& mesh, const Mat4& transform, const Surface& surface);

    const View& GetView() const { return _view; }
    const std::vector<Lamp>& Lamps() const { return _lighting->Lamps(); }
    std::span<const PackedVertex> Vertices() const { return _vertices; }

    /// The triangles that only the first `lampCount` lamps reach.
    std::span<const Index> Faces(std::size_t lampCount) const { return _faces[lampCount]; }
    std::span<const Index> Fringes() const { return _fringes; }

private:
    std::size_t LampsOn(const PackedVertex& face, Vec3 center, float radius) const;
    void AddFace(std::span<const Mesh::Corner> corners, PackedVertex vertex, std::vector<Index>& indices);
    void AddFringes(std::span<const Mesh::Corner> corners, int face, const PackedVertex& vertex);
    bool NeedsFringe(int face, int neighbour) const;
    void AddFringe(Vec3 from, Vec3 to, Vec3 inside, PackedVertex vertex);

    View _view;
    const Lighting* _lighting = nullptr;
    PlacedMesh _placed;
    std::vector<PackedVertex> _vertices;
    std::array<std::vector<Index>, Lighting::kMostLamps + 1> _faces;
    std::vector<Index> _fringes;
};

}  // namespace engine
