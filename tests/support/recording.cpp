/*
 * Runs an engine frame by frame, keeps the left channel of its mix, and derives loudness, pitch
 * and clicks from those samples.
 */
#include "support/recording.h"

#include "engine/audio/audio.h"

namespace engine {

Recording::Recording(Engine& engine, float seconds) {
    constexpr float kFrame = 1.0f / 60;

    // Starting from the last sample that was heard shows a click at the very beginning too.
    if (const auto before = Audio::Get().Samples(); !before.empty()) _samples.push_back(before[before.size() - 2]);
    // Rounding keeps a float quotient just under 30 from losing a frame: 0.5 s is 30 frames.
    for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) {
        engine.Frame(kFrame);
        const auto mix = Audio::Get().Samples();
        // Left and right alternate, so a step of two stays on the left.
        for (std::size_t i = 0; i < mix.size(); i += 2) _samples.push_back(mix[i]);
    }
}

float Recording::Loudness() const {
    float energy = 0;
    for (const float sample : _samples) energy += sample * sample;
    return std::sqrt(energy / static_cast<float>(_samples.size()));
}

float Recording::Frequency() const {
    float rises = 0;
    for (std::size_t i = 1; i < _samples.size(); ++i) {
        // A plain tone rises through zero once a period, so 440 rises in one second of samples
        // give 440 Hz.
        if (_samples[i - 1] < 0 && _samples[i] >= 0) ++rises;
    }
    return rises * kLoopbackRate / static_cast<float>(_samples.size());
}

float Recording::LargestStep() const {
    float largest = 0;
    for (std::size_t i = 1; i < _samples.size(); ++i) {
        largest = std::max(largest, std::abs(_samples[i] - _samples[i - 1]));
    }
    return largest;
}

}  // namespace engine
