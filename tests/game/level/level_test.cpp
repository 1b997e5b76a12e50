/*
 * Builds the common world of the level tests and provides the ways to act on it. SetUp loads the
 * craft and the level systems, after which a test adds its own objects with LoadLevel, steers with
 * HoldStick and places the craft with Visit.
 */
#include "game/level/level_test.h"

namespace Quorvel {
namespace {

// Timings here show up in the tests: the death stage of 0.5 seconds delays a revival, and the
// craft's alpha of 0.8 is what a fade-in returns to.
constexpr std::string_view kSystems = R"(
- name: Craft
  tag: Player
  CircleCollider2D: {radius: 0.2}
  SpriteRenderer: {sprite: level/craft, color: [pale, 0.8]}
  QVPlayerController:
    obstacleLayerMask: Obstacle
    mainSprite: .
    glowSprite: Glow
    shadowSprite: Glow
    lifeParticle: Trail
    lifeParticleEmissionCurve: [[0, 0], [4, 20]]
  QVPlayerLife: {playerKillEvent: Death, playerReviveEvent: Revival}
  QVPlayerCloudKill:
  AudioSource: {clip: loops/engine, loop: true}
  QVPlayerSound:
    {player: ., motorAudio: ., motorVolumeCurve: [[0, 0], [1, 1]], motorPitchCurve: 1, motorSODParameter: TestMotor}
  children:
    - {name: Glow, SpriteRenderer: {sprite: ui/glow}}
    - {name: Trail, ParticleSystem: }
    - {name: Death, PeriodEventCaller: {stages: [{timeSpan: 0.5}]}}
    - {name: Revival, PeriodEventCaller: }
- name: Systems
  QVTimeManager:
  QVLevelTimer:
  QVStardustManager:
  StardustSound: {collectSound: Stardust}
  ParticleSystem:
  StarBridgeActivation: {activateCam: BridgeCamera}
  PeriodEventCaller:
    stages: [{timeSpan: 0.2, onReachStage: [{.: StarBridgeActivation.ActivateBridge}]}, {timeSpan: 0.2}]
  QVEffectSystem: {stardustSound: ., stardustParticle: ., starBridgeSprite: Carrier, starBridgeActivation: .}
- {name: BridgeCamera, VirtualCamera: {enabled: false}}
- name: Carrier
  SpriteRenderer: {sprite: ui/glow}
  GlowLightSprite:
  ParticleSystem:
  StarBridgeSprite:
    {speedCurve: 5, alphaCurve: 1, particleEmitCurve: 1, particle: ., glowLightSprite: ., virtualCamera: BridgeCamera}
)";

}  // namespace

void LevelTest::SetUp() {
    GameTest::SetUp();
    // Must come before the scene, whose QVPlayerSound refers to TestMotor.
    AddContent("data/TestMotor.yaml", "SecondOrderDynamicsParameter: {f: 3}");
    LoadLevel(kSystems);
    craft = QVPlayerController::Instance;
    life = craft->Get<QVPlayerLife>();
}

void LevelTest::LoadLevel(std::string_view yaml) {
    LoadScene(yaml);
    // A frame of zero length starts the objects without using up time, so tests can count exact
    // steps.
    RunFrames(1, 0);
}

void LevelTest::HoldStick(Vec2 value) {
    Input::Control& stick = Input::Get().ControlAt(kMoveControlPath);
    // Sets the value for code that reads the control and raises the event for listeners. It stays
    // held until the next call, and is not limited to a length of 1.
    stick.value = value;
    stick.onValue.Raise(value);
}

void LevelTest::Visit(Vec2 position) {
    craft->Teleport(position);
    // Contacts are found in a physics step, so without it the craft would touch nothing. A held
    // stick also moves the craft in it.
    RunSteps(1);
}

}  // namespace Quorvel
