#include "game/observation/milky_way.h"

#include <glm/gtc/noise.hpp>

namespace Quorvel {
namespace {

constexpr float kFaintest = 0.004f;
constexpr float kCoreReach = 0.75f;  // As a distance on the unit sphere.
constexpr float kCoreSwell = 0.45f;
constexpr float kFarSideDensity = 0.55f;

constexpr float kCloudScale = 5;
constexpr float kCloudContrast = 0.6f;

// The lane of dust that wanders along the middle, in widths of the band.
constexpr float kDustScale = 7;
constexpr float kDustWander = 0.75f;
constexpr float kDustWidth = 0.26f;
constexpr float kDustDepth = 0.72f;

float Bell(float x) {
    return std::exp(-x * x);
}

/// Noise with finer noise on it, roughly in -1..1.
float Billows(Vec3 point) {
    return glm::perlin(point) + 0.55f * glm::perlin(point * 2.1f) + 0.3f * glm::perlin(point * 4.3f);
}

}  // namespace

void MilkyWay::Describe(Schema<MilkyWay>& schema) {
    schema.Field("width", &MilkyWay::width);
}

float MilkyWay::DensityAt(Vec3 direction) const {
    const Vec3 local = glm::conjugate(GetObject().WorldRotation()) * direction;
    const float core = Bell(glm::distance(local, Vec3(0, 0, 1)) / kCoreReach);
    const float across = local.y / (glm::radians(width) * (1 + kCoreSwell * core));
    const float band = Bell(across) * Lerp(kFarSideDensity, 1.0f, core);
    if (band < kFaintest) return band;

    const float dust = Bell((across + kDustWander * Billows(local * kDustScale)) / kDustWidth);
    return band * std::max(1 + kCloudContrast * Billows(local * kCloudScale), 0.0f) * (1 - kDustDepth * dust);
}

}  // namespace Quorvel
