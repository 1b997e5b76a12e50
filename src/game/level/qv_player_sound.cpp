/*
 * Turns the craft's measured movement into the volume and pitch of the motor loop. Fixed steps
 * measure the speed; frames smooth its ratio to the top speed and feed the curves.
 */
#include "game/level/qv_player_sound.h"

#include "game/effects/loop_sound.h"

namespace Quorvel {

void QVPlayerSound::Describe(Schema<QVPlayerSound>& schema) {
    schema.Field("player", &QVPlayerSound::player)
        .Field("motorAudio", &QVPlayerSound::motorAudio)
        .Required("motorVolumeCurve", &QVPlayerSound::motorVolumeCurve)
        .Required("motorPitchCurve", &QVPlayerSound::motorPitchCurve)
        .Required("motorSODParameter", &QVPlayerSound::motorSODParameter);
}

void QVPlayerSound::Awake() {
    _rb = player->Get<Rigidbody2D>();
    _lastPosition = GetObject().WorldPosition();
    _motorSOD.emplace(*motorSODParameter, Vec3());
    // Without this reset, the next fixed step would take the jump for travel and sound a burst of
    // speed.
    player->OnTeleport.Add(this, [this](Vec2) {
        _lastPosition = _rb->Position();
        _currentSpeed = 0;
    });
}

void QVPlayerSound::FixedUpdate() {
    _currentSpeed = glm::distance(_rb->Position(), _lastPosition) / Clock::kFixedStep;
    _lastPosition = _rb->Position();
}

void QVPlayerSound::Update() {
    // At a top speed of 4, a measured 3 gives 0.75, and anything above 4 gives 1.
    const float ratio = Clamp01(_currentSpeed / player->maxSpeed);
    DriveLoopSound(*motorAudio, motorVolumeCurve, motorPitchCurve, _motorSOD->Update(DeltaTime(), {ratio, 0, 0}).x);
}

}  // namespace Quorvel
