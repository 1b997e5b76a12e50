/*
 * Flies a glowing light along a star bridge in place of the player's craft. PlayAnimation hides
 * the craft and starts the Fly routine, which moves the light each frame through Advance and,
 * close to the end, has PutOutCraft bring the craft back while the light flies on. EndFlight
 * undoes the set-up, whether the flight arrives or StopAnimation cuts it short. IsPlaying reads
 * the routine's handle, so that handle decides whether a call to play or stop has an effect.
 */
#include "game/level/star_bridge_sprite.h"

#include "game/effects/glow_light_sprite.h"
#include "game/effects/path_flight.h"
#include "game/effects/qv_audio_manager.h"
#include "game/level/qv_player_controller.h"
#include "game/level/star_bridge.h"

namespace Quorvel {

constexpr std::string_view kAudioLayer = "StarBridge";
constexpr float kAudioLayerPopTime = 1;

/// How far beyond the end of the tube the craft comes out.
constexpr float kExitDistance = 0.5f;

void StarBridgeSprite::Describe(Schema<StarBridgeSprite>& schema) {
    schema.Needs<SpriteRenderer>()
        .Field("teleportDistance", &StarBridgeSprite::teleportDistance)
        .Field("enterSound", &StarBridgeSprite::enterSound)
        .Field("exitSound", &StarBridgeSprite::exitSound)
        .Field("flyingSound", &StarBridgeSprite::flyingSound)
        .Required("speedCurve", &StarBridgeSprite::speedCurve)
        .Required("alphaCurve", &StarBridgeSprite::alphaCurve)
        .Required("particleEmitCurve", &StarBridgeSprite::particleEmitCurve)
        .Field("particle", &StarBridgeSprite::particle)
        .Field("glowLightSprite", &StarBridgeSprite::glowLightSprite)
        .Field("virtualCamera", &StarBridgeSprite::virtualCamera);
}

void StarBridgeSprite::PlayAnimation(Ref<Object> targetPathObject) {
    if (IsPlaying()) return;
    _cacheStarBridge = targetPathObject->Get<StarBridge>();
    // Cleared for each flight, since PutOutCraft acts only while this is false.
    _hasTeleport = false;

    GetObject().SetActive(true);
    virtualCamera->SetEnabled(true);
    QVPlayerController::Instance->Hide();
    Audio::Get().Play(this, enterSound);
    Audio::Get().Play(this, flyingSound);
    QVAudioManager::PushLayer(this, kAudioLayer);
    StartRoutine(_flyingAnimation, Fly());
}

void StarBridgeSprite::StopAnimation() {
    if (!IsPlaying()) return;
    EndFlight();
    Audio::Get().StopAll(flyingSound);
    _cacheStarBridge->ResetState();
    QVPlayerController::Instance->Teleport(GetObject().WorldPosition());
}

void StarBridgeSprite::Start() {
    _sr = Get<SpriteRenderer>();
    // The scene's own alpha is kept as a scale, because Advance overwrites the colour's alpha on
    // every frame.
    _startAlpha = _sr->color.a;
    GetObject().SetActive(false);
}

Routine StarBridgeSprite::Fly() {
    PathFlight flight(_cacheStarBridge->path, _cacheStarBridge->ReverseDirection());
    while (!flight.HasArrived()) {
        Advance(flight);
        if (flight.Remaining() < teleportDistance) PutOutCraft(flight);
        co_await NextFrame();
    }
    // Covers a flight that arrives without the check in the loop having passed, as with a
    // teleportDistance of 0. After an earlier put-out this call does nothing.
    PutOutCraft(flight);
    EndFlight();
}

void StarBridgeSprite::Advance(PathFlight& flight) {
    const float fromEnds = flight.Advance(speedCurve, DeltaTime());
    GetObject().SetWorldPosition(flight.Position());
    // The glow takes the curve's value as it is, while the sprite's is scaled by its starting
    // alpha.
    glowLightSprite->baseAlpha = alphaCurve.Evaluate(fromEnds);
    _sr->color.a = glowLightSprite->baseAlpha * _startAlpha;
    particle->rate = particleEmitCurve.Evaluate(fromEnds);
    particle->GetObject().SetWorldRotation(FromEuler({0, 0, AngleOf(-flight.Direction())}));
}

void StarBridgeSprite::PutOutCraft(const PathFlight& flight) {
    // The exchange returns the old value, so the first call of a flight goes on and later ones
    // return here.
    if (std::exchange(_hasTeleport, true)) return;
    QVPlayerController::Instance->Teleport(flight.EndPosition() + flight.EndDirection() * kExitDistance);
    QVPlayerController::Instance->Show();
    Audio::Get().StopAll(flyingSound);
    Audio::Get().Play(this, exitSound);
}

void StarBridgeSprite::EndFlight() {
    _flyingAnimation.Stop();
    QVAudioManager::PopLayer(this, kAudioLayerPopTime);
    virtualCamera->SetEnabled(false);
    GetObject().SetActive(false);
}

}  // namespace Quorvel
