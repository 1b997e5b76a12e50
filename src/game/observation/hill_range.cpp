#include "game/observation/hill_range.h"

#include "engine/core/random.h"
#include "game/observation/color_grid.h"
#include "game/observation/sky_angles.h"

namespace Quorvel {
namespace {

constexpr int kSteps = 360;
constexpr int kStepsPerSector = 15;  // A sector is drawn or left out as a whole.
constexpr int kVerticesPerStep = 3;
constexpr float kSoftEdge = 0.07f;  // About a pixel, over which the skyline fades out.
constexpr float kDetailScale = 3.1f;
constexpr float kDetailShare = 0.22f;

}  // namespace

void HillRange::Describe(Schema<HillRange>& schema) {
    schema.Extends<Renderer>()
        .Field("radius", &HillRange::radius)
        .Field("elevation", &HillRange::elevation)
        .Field("height", &HillRange::height)
        .Field("frequency", &HillRange::frequency)
        .Field("seed", &HillRange::seed)
        .Field("depth", &HillRange::depth)
        .Field("footColor", &HillRange::footColor);
}

void HillRange::Awake() {
    for (int step = 0; step <= kSteps; ++step) {
        const float heading = 360.0f * static_cast<float>(step) / kSteps;
        const float skyline = SkylineAt(heading);
        _vertices.push_back({SkyDirection(heading, skyline + kSoftEdge) * radius, color.WithAlpha(0)});
        _vertices.push_back({SkyDirection(heading, skyline) * radius, color});
        _vertices.push_back({SkyDirection(heading, elevation - depth) * radius, footColor});
    }
    _indices = GridIndices(kVerticesPerStep - 1, kStepsPerSector);

    // A loose ball round a sector of a near and deep range would take in the viewer, and never be left out.
    for (int step = 0; step < kSteps; step += kStepsPerSector) {
        Ball ball;
        for (const Vertex& vertex : Sector(step)) ball.center += vertex.position;
        ball.center /= static_cast<float>(Sector(step).size());
        for (const Vertex& vertex : Sector(step)) {
            ball.reach = std::max(ball.reach, glm::distance(vertex.position, ball.center));
        }
        _sectors.push_back(ball);
    }
}

void HillRange::Draw(DrawList& list) {
    for (int step = 0; step < kSteps; step += kStepsPerSector) {
        const Ball& ball = _sectors[step / kStepsPerSector];
        const Vec3 center = list.Transform() * Vec4(ball.center, 1);
        if (list.GetView().Sees(center, ball.reach)) list.AddTriangles(Sector(step), _indices, kUntextured);
    }
}

std::span<const Vertex> HillRange::Sector(int first) const {
    return std::span(_vertices).subspan(first * kVerticesPerStep, (kStepsPerSector + 1) * kVerticesPerStep);
}

float HillRange::SkylineAt(float heading) const {
    // Walking a circle through the noise brings the skyline back to where it began.
    const Vec3 point = SkyDirection(heading, 0) * frequency + seed;
    const auto wave = [&](float scale) { return 2 * PerlinNoise(point.x * scale, point.z * scale) - 1; };
    return elevation + height * (wave(1) + kDetailShare * wave(kDetailScale));
}

}  // namespace Quorvel
