#pragma once

#include <vector>

#include "engine/engine.h"

namespace engine {

/// The left channel of what an engine with loopback audio plays over a stretch of time.
class Recording {
public:
    /// Runs the engine for that long, at 60 frames a second.
    Recording(Engine& engine, float seconds);

    /// The root mean square of the samples.
    float Loudness() const;

    /// Of a plain tone, in hertz.
    float Frequency() const;

    /// The greatest difference between neighbouring samples. A click makes it stand out.
    float LargestStep() const;

private:
    std::vector<float> _samples;
};

}  // namespace engine
