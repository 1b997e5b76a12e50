#pragma once

#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/core/curve.h"
#include "game/level/qv_player_controller.h"
#include "game/level/second_order_dynamics.h"
#include "game/prelude.h"

namespace Quorvel {

/// The hum of the craft's engine. It follows how fast the craft really moves, so a wall silences it.
class QVPlayerSound : public Behaviour {
public:
    static void Describe(Schema<QVPlayerSound>& schema);

    Ref<QVPlayerController> player;
    Ref<AudioSource> motorAudio;
    Curve motorVolumeCurve;  ///< Both by the smoothed fraction of the top speed.
    Curve motorPitchCurve;
    Asset<SecondOrderDynamicsParameter> motorSODParameter;

private:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

    Ref<Rigidbody2D> _rb;
    std::optional<SecondOrderDynamics> _motorSOD;
    Vec2 _lastPosition;
    float _currentSpeed = 0;
};

}  // namespace Quorvel
