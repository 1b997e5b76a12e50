#include "game/observation/sky_dome.h"

#include "game/observation/color_grid.h"
#include "game/observation/sky_angles.h"

namespace Quorvel {
namespace {

// The mesh is a cube blown up into a ball, without its floor and what else the hills hide.
constexpr float kLowestElevation = -5;
constexpr Vec2 kFaces[] = {{0, 0}, {90, 0}, {180, 0}, {270, 0}, {0, 90}};
constexpr int kPatchesPerFace = 17;
constexpr int kCellsPerPatch = 4;

}  // namespace

void SkyDome::Describe(Schema<SkyDome>& schema) {
    schema.Extends<Renderer>()
        .Field("radius", &SkyDome::radius)
        .Required("sunsetSide", &SkyDome::sunsetSide)
        .Required("nightSide", &SkyDome::nightSide)
        .Field("sunsetHeading", &SkyDome::sunsetHeading)
        .Field("milkyWay", &SkyDome::milkyWay)
        .Required("galaxyGlow", &SkyDome::galaxyGlow)
        .Required("clearness", &SkyDome::clearness);
}

void SkyDome::Draw(DrawList& list) {
    if (_patches.empty()) Build();
    for (const Patch& patch : _patches) {
        const Vec3 center = list.Transform() * Vec4(patch.center, 1);
        if (list.GetView().Sees(center, patch.reach)) list.AddTriangles(patch.vertices, _patchIndices, kUntextured);
    }
}

void SkyDome::Build() {
    const auto clearsHills = [](const Vertex& vertex) {
        return ElevationOf(Normalized(vertex.position)) > kLowestElevation;
    };
    _patchIndices = GridIndices(kCellsPerPatch, kCellsPerPatch);
    for (const Vec2& face : kFaces) {
        for (int i = 0; i < kPatchesPerFace * kPatchesPerFace; ++i) {
            Patch patch = BuildPatch(Facing(face.x, face.y), i % kPatchesPerFace, i / kPatchesPerFace);
            if (std::ranges::any_of(patch.vertices, clearsHills)) _patches.push_back(std::move(patch));
        }
    }
}

SkyDome::Patch SkyDome::BuildPatch(Quat face, int column, int row) const {
    Patch patch;
    for (int y = 0; y <= kCellsPerPatch; ++y) {
        for (int x = 0; x <= kCellsPerPatch; ++x) {
            const Vec2 share = (Vec2(column, row) + Vec2(x, y) / Vec2(kCellsPerPatch)) / Vec2(kPatchesPerFace);
            // Equal steps of angle keep the cells about equally large.
            const Vec3 direction = face * Normalized(Vec3(glm::tan((share - 0.5f) * (kPi / 2)), 1));
            patch.vertices.push_back({direction * radius, ColorAt(direction)});
        }
    }
    patch.center = (patch.vertices.front().position + patch.vertices.back().position) / 2.0f;
    for (const Vertex& vertex : patch.vertices) {
        patch.reach = std::max(patch.reach, glm::distance(vertex.position, patch.center));
    }
    return patch;
}

Color SkyDome::ColorAt(Vec3 direction) const {
    const float elevation = ElevationOf(direction);
    const float towardSunset = 0.5f + 0.5f * glm::dot(direction, SkyDirection(sunsetHeading, 0));
    const Color air = Lerp(nightSide.Evaluate(elevation), sunsetSide.Evaluate(elevation), towardSunset * towardSunset);
    const Color galaxy = galaxyGlow.Evaluate(milkyWay->DensityAt(direction)) * clearness.Evaluate(elevation);
    return (air + galaxy).WithAlpha(1);
}

}  // namespace Quorvel
