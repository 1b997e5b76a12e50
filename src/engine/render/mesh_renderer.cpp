/*
 * Draws a shape in one of two ways: as a solid, handed over whole, or as lit polygons in the
 * sorted list. DrawSolid and Draw both ask IsSolid, so a mesh is taken by just one of them. Both
 * use the mesh that GetMesh builds on demand and the colours from GetSurface.
 */
#include "engine/render/mesh_renderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/graphics.h"

namespace engine {

namespace {

constexpr int kFewestSides = 3;
// Also the size of the vertex array in Draw. A cap is a single face with as many corners as there
// are sides, so a higher limit needs nothing more than this constant.
constexpr int kMostSides = 64;

}  // namespace

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Extends<MaterialRenderer>()
        .Field("shape", &MeshRenderer::_shape)
        .Field("size", &MeshRenderer::size)
        .Field("sides", &MeshRenderer::SetSides)
        .Field("top", &MeshRenderer::_top)
        .Field("thickness", &MeshRenderer::_thickness)
        .Field("profile", &MeshRenderer::_profile);
}

void MeshRenderer::SetSides(int sides) {
    if (sides < kFewestSides || sides > kMostSides) throw Error("expected {} to {} sides", kFewestSides, kMostSides);
    _sides = sides;
    // The next GetMesh builds the shape anew with these sides.
    _mesh.reset();
}

void MeshRenderer::Awake() {
    if (_shape == Primitive::Lathe && _profile.size() < 2) throw Error("a lathe needs a profile of two or more points");
}

void MeshRenderer::DrawSolid(SolidList& list) {
    if (IsSolid()) list.Add(GetMesh(), glm::scale(GetObject().LocalToWorld(), size), GetSurface());
}

void MeshRenderer::Draw(DrawList& list) {
    if (IsSolid() || Tint().a <= 0) return;

    const Mesh& mesh = GetMesh();
    const Mat4 transform = glm::scale(list.Transform(), size);
    // The radius is that of the unscaled mesh, so the largest scale of any axis gives a ball that
    // holds the placed one.
    if (!list.GetView().Sees(transform[3], mesh.Radius() * LargestScale(transform))) return;

    const SolidList::Surface surface = GetSurface();
    const Lighting& lighting = Graphics::Get().GetLighting();
    const TextureRegion region = material.RegionAt(list.PixelsPerUnit() * std::max(size.x, size.y));
    PlacedMesh& placed = Graphics::Get().meshInHand;
    placed.Place(mesh, transform, list.GetView(), surface.twoSided);

    // The placed points are in the world already, so the object's transform must not apply to them
    // again.
    list.SetTransform(Mat4());
    for (std::size_t face = 0; face < placed.faces.size(); ++face) {
        const auto [normal, shown] = placed.faces[face];
        if (!shown) continue;

        // Even light depends on the normal alone and is worked out once a face, while lamps are
        // added at each corner. An albedo of 0.8 under a light of 0.5 gives 0.4, plus the glow,
        // capped at 1.
        const Vec3 shade = glm::min(surface.glow + surface.albedo * lighting.EvenLightOn(normal), 1.0f);
        std::array<Vertex, kMostSides> vertices;
        std::size_t count = 0;
        for (const Mesh::Corner& corner : mesh.CornersOf(mesh.Faces()[face])) {
            const Vec3 point = placed.points[corner.point];
            const Vec3 lit = lighting.AddLamps(shade, surface.albedo, point, normal);
            vertices[count++] = {point, {lit.r, lit.g, lit.b, Tint().a}, corner.uv};
        }
        if (_shape == Primitive::Quad) {
            list.AddQuad({vertices[0], vertices[1], vertices[2], vertices[3]}, region);
        } else {
            list.AddPolygon(std::span(vertices).first(count), region);
        }
    }
}

const Mesh& MeshRenderer::GetMesh() {
    if (!_mesh) _mesh = BuildMesh();
    return *_mesh;
}

Mesh MeshRenderer::BuildMesh() const {
    switch (_shape) {
        case Primitive::Box: return Mesh::Box();
        case Primitive::Sphere: return Mesh::Sphere(_sides);
        case Primitive::Cylinder: return Mesh::Frustum(_sides, 1);
        case Primitive::Cone: return Mesh::Frustum(_sides, _top);
        case Primitive::Torus: return Mesh::Torus(_sides, _thickness);
        case Primitive::Quad: return Mesh::Quad();
        case Primitive::Disc: return Mesh::Disc(_sides);
        case Primitive::Wedge: return Mesh::Wedge();
        case Primitive::Lathe: break;
    }
    // A lathe leaves the switch and ends here, so that every path returns a mesh.
    return Mesh::Lathe(_sides, _profile);
}

bool MeshRenderer::IsSolid() const {
    // Anything that lets the background through, or needs a texture, is left to Draw: a tint under
    // full alpha, additive blending, or an alpha offset below 0.
    return Tint().a >= 1 && !additive && !material.texture && material.alphaOffset >= 0;
}

SolidList::Surface MeshRenderer::GetSurface() const {
    const Vec3 emitted = Rgb(material.emission) * material.emission.a;
    // An open shape can show its inside, so it is drawn two-sided. A profile that ends at (0.4,
    // 0.8) is open at the top; one that starts and ends at radius 0 is closed.
    const bool open = _shape == Primitive::Quad || _shape == Primitive::Disc ||
                      (!_profile.empty() && (_profile.front().x != 0 || _profile.back().x != 0));
    if (material.lit) return {Rgb(Tint()), emitted, open};
    // Without an albedo no even light is reflected, and the tint shows as glow at its full
    // strength.
    return {Vec3(0), Rgb(Tint()) + emitted, open};
}

}  // namespace engine
