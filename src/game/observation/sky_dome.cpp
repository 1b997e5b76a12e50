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

/// A coarser patch may differ from the fine one by this much in any channel: two steps of 255, which no eye can tell.
constexpr float kMostError = 2.0f / 255;

/// A coarse patch reaches this share beyond its edges, so that no pixel falls between it and a finer neighbour whose
/// corners lie along its edges.
constexpr float kOverlap = 0.003f;

/// The colour that a grid of `cells` shows at a corner of the fine grid. Each cell is cut from its first corner to its
/// last, as `GridIndices` cuts it. Between the corners of the fine grid both are even, so these corners are where they
/// differ most.
Color CoarseColorAt(std::span<const Vertex> fine, int cells, int x, int y) {
    const int step = kCellsPerPatch / cells;
    const auto corner = [&](int cornerX, int cornerY) { return fine[cornerY * (kCellsPerPatch + 1) + cornerX].color; };
    const int left = std::min(x / step * step, kCellsPerPatch - step);
    const int bottom = std::min(y / step * step, kCellsPerPatch - step);
    const float u = static_cast<float>(x - left) / step;
    const float v = static_cast<float>(y - bottom) / step;
    const Color first = corner(left, bottom);
    const Color last = corner(left + step, bottom + step);
    if (u >= v) return first + (corner(left + step, bottom) - first) * u + (last - corner(left + step, bottom)) * v;
    return first + (last - corner(left, bottom + step)) * u + (corner(left, bottom + step) - first) * v;
}

bool Matches(std::span<const Vertex> fine, int cells) {
    for (int y = 0; y <= kCellsPerPatch; ++y) {
        for (int x = 0; x <= kCellsPerPatch; ++x) {
            const Color error = CoarseColorAt(fine, cells, x, y) - fine[y * (kCellsPerPatch + 1) + x].color;
            if (std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b)}) > kMostError) return false;
        }
    }
    return true;
}

/// Every `step`th corner of the fine grid, drawn a little larger.
std::vector<Vertex> Coarsened(std::span<const Vertex> fine, int cells, Vec3 center) {
    const int step = kCellsPerPatch / cells;
    std::vector<Vertex> coarse;
    for (int y = 0; y <= kCellsPerPatch; y += step) {
        for (int x = 0; x <= kCellsPerPatch; x += step) {
            Vertex vertex = fine[y * (kCellsPerPatch + 1) + x];
            vertex.position = center + (vertex.position - center) * (1 + kOverlap);
            coarse.push_back(vertex);
        }
    }
    return coarse;
}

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
        if (list.GetView().Sees(center, patch.reach)) {
            list.AddTriangles(patch.vertices, _gridIndices[patch.cells], kUntextured);
        }
    }
}

void SkyDome::Build() {
    const auto clearsHills = [](const Vertex& vertex) {
        return ElevationOf(Normalized(vertex.position)) > kLowestElevation;
    };
    _gridIndices.resize(kCellsPerPatch + 1);
    for (unsigned cells = 1; cells <= kCellsPerPatch; cells *= 2) _gridIndices[cells] = GridIndices(cells, cells);
    for (const Vec2& face : kFaces) {
        for (int i = 0; i < kPatchesPerFace * kPatchesPerFace; ++i) {
            Patch patch = BuildPatch(Facing(face.x, face.y), i % kPatchesPerFace, i / kPatchesPerFace);
            if (!std::ranges::any_of(patch.vertices, clearsHills)) continue;

            for (int cells = 1; cells < kCellsPerPatch; cells *= 2) {
                if (Matches(patch.vertices, cells)) {
                    patch.vertices = Coarsened(patch.vertices, cells, patch.center);
                    patch.cells = cells;
                    break;
                }
            }
            _patches.push_back(std::move(patch));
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
        patch.reach = std::max(patch.reach, glm::distance(vertex.position, patch.center) * (1 + kOverlap));
    }
    patch.cells = kCellsPerPatch;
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
