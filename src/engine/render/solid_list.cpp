#include "engine/render/solid_list.h"

namespace engine {

namespace {

/// Faces whose normals are closer than this cosine differ too little in shade for their edge to look jagged.
constexpr float kCreaseCosine = 0.8f;

/// A fringe is lifted this many pixels toward the viewer, to clear the face that it lies over.
constexpr float kFringeLift = 1.5f;

/// Edges shorter than this many pixels are left as they are.
constexpr float kShortestFringe = 1.5f;

Pixel Pack(Vec3 color) {
    return Premultiplied({color.r, color.g, color.b, 1});
}

}  // namespace

void SolidList::Begin(const View& view, const Lighting& lighting) {
    _view = view;
    _lighting = &lighting;
    _vertices.clear();
    _fringes.clear();
    for (std::vector<Index>& indices : _faces) indices.clear();
}

void SolidList::Add(const Mesh& mesh, const Mat4& transform, const Surface& surface) {
    const Vec3 center = transform[3];
    const float radius = mesh.Radius() * LargestScale(transform);
    if (!_view.Sees(center, radius)) return;

    _placed.Place(mesh, transform, _view, surface.twoSided);
    const Pixel albedo = Pack(surface.albedo);
    for (int face = 0; face < std::ssize(_placed.faces); ++face) {
        const auto [normal, shown] = _placed.faces[face];
        if (!shown) continue;

        const auto corners = mesh.CornersOf(mesh.Faces()[face]);
        const Pixel shade = Pack(surface.glow + surface.albedo * _lighting->EvenLightOn(normal));
        const PackedVertex vertex{_placed.points[corners[0].point], normal, shade, albedo};
        AddFace(corners, vertex, _faces[surface.albedo == Vec3(0) ? 0 : LampsOn(vertex, center, radius)]);
        AddFringes(corners, face, vertex);
    }
}

std::size_t SolidList::LampsOn(const PackedVertex& face, Vec3 center, float radius) const {
    std::size_t count = Lamps().size();
    for (; count > 0; --count) {
        const Lamp& lamp = Lamps()[count - 1];
        const float height = glm::dot(lamp.position - face.position, face.normal);
        if (height > 0 && height < lamp.range && glm::distance(lamp.position, center) < lamp.range + radius) break;
    }
    return count;
}

void SolidList::AddFace(std::span<const Mesh::Corner> corners, PackedVertex vertex, std::vector<Index>& indices) {
    const auto base = static_cast<Index>(_vertices.size());
    for (const Mesh::Corner& corner : corners) {
        vertex.position = _placed.points[corner.point];
        _vertices.push_back(vertex);
    }
    for (Index i = 2; i < corners.size(); ++i) {
        for (const Index corner : {0u, i - 1, i}) indices.push_back(base + corner);
    }
}

void SolidList::AddFringes(std::span<const Mesh::Corner> corners, int face, const PackedVertex& vertex) {
    const auto point = [&](std::size_t corner) { return _placed.points[corners[corner % corners.size()].point]; };
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (NeedsFringe(face, corners[i].neighbour)) AddFringe(point(i), point(i + 1), point(i + 2), vertex);
    }
}

bool SolidList::NeedsFringe(int face, int neighbour) const {
    if (neighbour == Mesh::kNoFace || !_placed.faces[neighbour].shown) return true;

    // At a crease, the fringe lies over the face that is more square to the viewer, which it clears most easily.
    const Vec3 own = _placed.faces[face].normal;
    const Vec3 other = _placed.faces[neighbour].normal;
    const Vec3 toViewer = _view.ToViewer(_placed.points[0]);
    return glm::dot(own, other) < kCreaseCosine &&
           std::pair(glm::dot(own, toViewer), face) < std::pair(glm::dot(other, toViewer), neighbour);
}

void SolidList::AddFringe(Vec3 from, Vec3 to, Vec3 inside, PackedVertex vertex) {
    // The edge and the viewer span a plane. Its normal, laid flat on the screen, leads straight across the edge.
    Vec3 across = glm::cross(to - from, _view.ToViewer(from));
    if (glm::dot(across, inside - from) > 0) across = -across;
    across = Normalized(across - _view.forward * glm::dot(across, _view.forward));
    if (glm::distance(from, to) * _view.PixelsPerUnit(from) < kShortestFringe) return;

    const auto base = static_cast<Index>(_vertices.size());
    for (const Vec3& end : {from, to}) {
        const float pixel = 1 / _view.PixelsPerUnit(end);
        vertex.position = end + Normalized(_view.ToViewer(end)) * (pixel * kFringeLift);
        vertex.shade[3] = 255;
        _vertices.push_back(vertex);
        vertex.position += across * pixel;
        vertex.shade[3] = 0;
        _vertices.push_back(vertex);
    }
    for (const Index corner : {0, 1, 2, 2, 1, 3}) _fringes.push_back(base + corner);
}

}  // namespace engine
