/*
 * Steps a 64-bit state and scrambles a copy of it for each draw, so the seed fixes the whole
 * sequence.
 */
#include "engine/core/random.h"

#include <glm/gtc/noise.hpp>

#include "engine/core/math.h"

namespace engine {

std::uint64_t RandomStream::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomStream::Range(float min, float max) {
    constexpr int kBits = 24;
    // A float holds 24 bits exactly, and dividing by 2^24 - 1 lets the fraction reach 1 as well as
    // 0.
    return Lerp(min, max, static_cast<float>(Next() >> (64 - kBits)) / ((1 << kBits) - 1));
}

int RandomStream::Index(int count) {
    if (count <= 0) throw Error("there is nothing to pick from");
    return static_cast<int>(Next() % static_cast<std::uint64_t>(count));
}

float PerlinNoise(float x, float y) {
    return Clamp01(glm::perlin(Vec2(x, y)) * 0.5f + 0.5f);
}

}  // namespace engine
