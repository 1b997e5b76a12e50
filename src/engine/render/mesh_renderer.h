#pragma once

#include <optional>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

enum class Primitive { Box, Sphere, Cylinder, Cone, Torus, Quad, Disc, Wedge, Lathe };

/// A flat-shaded shape, centred on its object and one unit each way before `size` and the object's scale. Round
/// shapes stand on the y axis, a torus lies flat, a wedge rises along z, and a quad or a disc faces along -z.
///
///     MeshRenderer: {size: [2, 0.1, 1], color: paper}                                  # a box
///     MeshRenderer: {shape: Cone, top: 0.4, sides: 10, material: {_EmissionColor: [stardust, 0.3]}}
///     MeshRenderer: {shape: Lathe, profile: [[0, 0], [0.3, 0], [0.4, 0.8]], color: danger}
///     MeshRenderer: {shape: Quad, additive: true, material: {_BaseMap: ui/glow, lit: false}}
///
/// Opaque meshes without a texture are solid: they hide one another and everything else pixel by pixel, and have
/// smooth edges against the layer "Background", where backdrops therefore belong. Others are sorted like sprites.
class MeshRenderer final : public MaterialRenderer {
public:
    static void Describe(Schema<MeshRenderer>& schema);

    void DrawSolid(SolidList& list) override;
    void Draw(DrawList& list) override;

    Vec3 size{1};  ///< Unlike the object's scale, it leaves the children alone.

private:
    void SetSides(int sides);
    void Awake() override;

    const Mesh& GetMesh();
    Mesh BuildMesh() const;
    bool IsSolid() const;
    SolidList::Surface GetSurface() const;

    Primitive _shape = Primitive::Box;
    int _sides = 12;
    float _top = 0;              ///< A cone's width at the top, as a share of its bottom's.
    float _thickness = 0.2f;     ///< Of a torus's tube.
    std::vector<Vec2> _profile;  ///< A lathe's (radius, y) points, from the bottom up. It may be left open.
    std::optional<Mesh> _mesh;   ///< Built when first drawn.
};

}  // namespace engine
