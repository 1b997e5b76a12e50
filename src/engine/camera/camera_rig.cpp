#include "engine/camera/camera_rig.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace engine {
namespace {

// Two rows of the noise, off its lattice, where it would be flat.
constexpr float kSidewaysRow = 0.37f;
constexpr float kUpwardRow = 17.61f;

}  // namespace

void CameraRig::Advance() {
    std::erase_if(_impulses, [](const Impulse& impulse) {
        return !impulse.source || impulse.Age() >= impulse.source->Duration();
    });
    if (!_brain || !_brain->IsRunning()) return;

    _brain->Guard([this] { _brain->Drive(_cameras, Shake()); });
    _scenery.ForEach([eye = Vec2(_brain->GetObject().WorldPosition())](Parallax& layer) { layer.Place(eye); });
}

Vec2 CameraRig::Shake() const {
    Vec2 shake;
    for (const Impulse& impulse : _impulses) {
        // All impulses share the clock's phase, so that a series of them runs together into one tremor.
        const auto phase = static_cast<float>(Clock::Get().Now() * impulse.source->frequency);
        const Vec2 noise(PerlinNoise(phase, kSidewaysRow), PerlinNoise(phase, kUpwardRow));
        shake += (noise * 2.0f - 1.0f) * impulse.source->amplitude * impulse.source->StrengthAt(impulse.Age());
    }
    return shake;
}

float CameraRig::Impulse::Age() const {
    return static_cast<float>(Clock::Get().Now() - startTime);
}

}  // namespace engine
