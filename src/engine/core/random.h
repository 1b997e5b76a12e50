#pragma once

#include <cstdint>

#include "engine/core/service.h"

namespace engine {

/// A small seeded generator (SplitMix64) that gives the same numbers on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();

    /// Uniform between the two.
    float Range(float min, float max);

    /// One of 0 to `count` - 1.
    int Index(int count);

private:
    std::uint64_t _state;
};

/// The game's source of chance.
class Random : public RandomStream, public Service<Random> {
public:
    using RandomStream::RandomStream;
};

/// Smooth two-dimensional Perlin noise in 0..1.
float PerlinNoise(float x, float y);

}  // namespace engine
