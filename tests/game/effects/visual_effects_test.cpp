/*
 * Loads small scenes written as YAML, lets frames or seconds pass, and compares what the effect
 * components leave on renderers, cameras and text with worked-out figures. Waits within one test
 * add up, so later figures depend on the earlier ones. PathFlight is tested without a component,
 * built directly on a path and stepped by hand.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/director/game_director.h"
#include "game/effects/antenna_light.h"
#include "game/effects/glow_light_fader.h"
#include "game/effects/object_rotation.h"
#include "game/effects/path_flight.h"
#include "game/effects/satellite_visual.h"
#include "game/game_test.h"
#include "game/save/game_settings.h"

namespace Quorvel {
namespace {

using VisualEffectTest = GameTest;

TEST_F(VisualEffectTest, AGlowFlickersWithinItsRanges) {
    LoadScene(R"(
- name: Glow
  scale: 2
  SpriteRenderer: {}
  GlowLightSprite: {baseAlpha: 0.5, minAlpha: 0.4, maxAlpha: 0.8, flickSize: true})");
    std::vector<float> alphas;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        alphas.push_back(At<SpriteRenderer>("Glow")->color.a);
        // Turns the alpha back into its place between 0.2 (0.5 * 0.4) and 0.4 (0.5 * 0.8). An
        // alpha of 0.3 gives 0.5, so the scale must be 1.5; the loaded scale of 2 belongs to full
        // brightness.
        const float noise = (alphas.back() - 0.2f) / 0.2f;
        ASSERT_NEAR(ObjectAt("Glow").scale.x, 1 + noise, 0.001f);
    }
    const auto [dimmest, brightest] = std::ranges::minmax(alphas);
    EXPECT_GE(dimmest, 0.2f);
    EXPECT_LE(brightest, 0.4f);
    // A glow that stood still could pass both bounds, so some spread is required too.
    EXPECT_GT(brightest - dimmest, 0.05f);
}

TEST_F(VisualEffectTest, AFaderGoesInAndOutAndOnlyOnceWhenTold) {
    LoadScene(R"(
- name: Glow
  SpriteRenderer: {}
  GlowLightSprite: {baseAlpha: 0.8}
  GlowLightFader:
    fadeOnEnable: true
    fadeOnce: true
    fadeInDelay: 0.5
    fadeOutDelay: 1
    invokeEvent: true
    onFadeEnd: [{.: Object.SetActive, with: false}])");
    const Ref<GlowLightSprite> glow = At<GlowLightSprite>("Glow");
    // The waits add up to 0.4, 0.75, 1.5 and 2.25 seconds: still in the delay, half way in, fully
    // lit, and half way out after the hold of one second.
    for (const auto& [wait, alpha] : {std::pair{0.4f, 0.0f}, {0.35f, 0.4f}, {0.75f, 0.8f}, {0.75f, 0.4f}}) {
        RunSeconds(wait);
        EXPECT_NEAR(glow->baseAlpha, alpha, 0.04f);
    }
    RunSeconds(0.3f);
    EXPECT_FALSE(ObjectAt("Glow").IsActive());

    // The first run had reached 0.8 after 1.5 seconds. With fadeOnce, a second activation leaves
    // the glow dark.
    ObjectAt("Glow").SetActive(true);
    RunSeconds(1.5f);
    EXPECT_EQ(glow->baseAlpha, 0);
}

TEST_F(VisualEffectTest, AFlightGoesByTheNearerEndInEitherDirection) {
    LoadScene("- {name: Path, position: [1, 0], SmoothPath: {waypoints: [[0, 0], [10, 0]]}}");
    const Curve speed{{0, 2}, {2, 6}};
    PathFlight flight(At<SmoothPath>("Path"), true);
    // The result is the distance to the nearer end before the step, and the curve is read there.
    // Reversed, the flight starts at x = 11: distance 0 gives speed 2 and x = 9, then distance 2
    // gives speed 6 and x = 3.
    EXPECT_NEAR(flight.Advance(speed, 1), 0, 0.01f);
    EXPECT_NEAR(flight.Advance(speed, 1), 2, 0.01f);
    EXPECT_NEAR(flight.Position().x, 3, 0.01f);
    EXPECT_NEAR(flight.Direction().x, -1, 0.01f);
    EXPECT_FALSE(flight.HasArrived());

    // Two units remain at speed 6, so the flight must stop at the end, not pass it.
    EXPECT_NEAR(flight.Advance(speed, 1), 2, 0.01f);
    EXPECT_NEAR(flight.Position().x, 1, 0.01f);
    EXPECT_TRUE(flight.HasArrived());
}

TEST_F(VisualEffectTest, AGlowFollowsItsPathAndSwitchesItselfOff) {
    LoadScene(R"(
- {name: Path, SmoothPath: {waypoints: [[0, 0], [4, 0]]}}
- {name: Dot, SmoothPath: {waypoints: [[0, 0], [0.05, 0]]}}
- {name: Glow, SpriteRenderer: {}, PathFollowGlow: {path: Path, speedCurve: 2, alphaCurve: [[0, 0], [2, 1]]}}
- {name: Spark, SpriteRenderer: {}, PathFollowGlow: {path: Dot, speedCurve: 2, alphaCurve: 1}})");
    // At speed 2 the glow is at x = 3, one unit from the nearer end, where its curve gives 0.5.
    // Spark's path takes 0.025 seconds.
    RunSeconds(1.5f);
    EXPECT_FALSE(ObjectAt("Spark").IsActive());
    EXPECT_NEAR(ObjectAt("Glow").position.x, 3, 0.05f);
    EXPECT_NEAR(At<GlowLightSprite>("Glow")->baseAlpha, 0.5f, 0.03f);
    RunSeconds(0.5f);
    EXPECT_FALSE(ObjectAt("Glow").IsActive());
}

TEST_F(VisualEffectTest, ASpinnerKeepsItsAngleUnlessToldToReset) {
    LoadScene("- {name: Wheel, rotation: 10, ObjectRotation: {rotationSpeed: [0, 0, 90]}}");
    const Ref<ObjectRotation> spinner = At<ObjectRotation>("Wheel");
    const auto angleAfterRestart = [&] {
        spinner->SetEnabled(false);
        spinner->SetEnabled(true);
        return AngleOf(ObjectAt("Wheel").rotation * Vec3(1, 0, 0));
    };
    RunSeconds(1);
    EXPECT_NEAR(angleAfterRestart(), 100, 0.1f);
    // The flag is set after the wheel has turned, so the starting angle must have been kept
    // regardless of it.
    spinner->resetOnEnable = true;
    EXPECT_NEAR(angleAfterRestart(), 10, 0.1f);
}

TEST_F(VisualEffectTest, TexturesSlideWithTimeAndWithPosition) {
    LoadScene(R"(
- {name: Mist, MeshRenderer: {}, MaterialOffseter: {scrollSpeed: [0.5, 0]}}
- {name: Stars, position: [100, -50], MeshRenderer: {}, StarBackgroundQuad: {textureSize: 0.25}})");
    RunSeconds(2);
    EXPECT_NEAR(At<MeshRenderer>("Mist")->material.textureOffset.x, 1, 0.02f);
    EXPECT_EQ(At<MeshRenderer>("Stars")->material.textureScale, Vec2(4));
    EXPECT_EQ(At<MeshRenderer>("Stars")->material.textureOffset, Vec2(2, -1));
}

TEST_F(VisualEffectTest, AShimmerFadesAsTheCameraLooksAway) {
    LoadScene(R"(
- {name: Eye, Camera: {}}
- name: Satellite
  position: [0, 0, 10]
  SatelliteVisual: {shimmerRenderer: Shimmer}
  children: [{name: Shimmer, scale: 2, MeshRenderer: {material: {_BaseColor: ["#FFFFFF", 0.8]}}}])");
    // The satellite is straight ahead, so the yaw is the angle away from it. Half strength gives a
    // scale of 2.3 and an alpha of 0.4; at 170 degrees neither may fall below its value for zero
    // strength.
    for (const auto& [degrees, strength] : {std::pair{0.0f, 1.0f}, {2.5f, 0.5f}, {170.0f, 0.0f}}) {
        ObjectAt("Eye").SetEuler({0, degrees, 0});
        RunFrames(1);
        EXPECT_NEAR(ObjectAt("Satellite/Shimmer").scale.x, 2 * (1 + 0.3f * strength), 0.001f);
        EXPECT_NEAR(At<MeshRenderer>("Satellite/Shimmer")->material.baseColor.a, 0.8f * strength, 0.001f);
    }
}

TEST_F(VisualEffectTest, TheAntennaShowsATargetOnlyWhenAsked) {
    LoadScene("- {name: Antenna, MeshRenderer: {}, AntennaLight: {}}");
    const Ref<AntennaLight> light = At<AntennaLight>("Antenna");
    const Color& shown = At<MeshRenderer>("Antenna")->material.baseColor;
    RunFrames(1);
    GameDirector::Instance->SetCurrentQuest("FirstEcho", false);
    RunFrames(1);
    // A frame has passed since the quest was set, yet the colour waits for UpdateColor.
    EXPECT_EQ(shown, light->questEmptyColor);
    light->UpdateColor();
    EXPECT_EQ(shown, light->questSetColor);
}

TEST_F(VisualEffectTest, TheDebugReadoutFollowsTheFrameRate) {
    LoadScene("- {name: Readout, Text: {}, InputDebugDisplay: {displayText: .}}");
    // Rates half way between whole numbers keep small errors in the frame time from changing the
    // digits.
    RunFrames(120, 1 / 40.5f);
    EXPECT_EQ(At<Text>("Readout")->GetText(), "FPS: 40");
    RunFrames(120, 1 / 20.5f);
    EXPECT_EQ(At<Text>("Readout")->GetText(), "FPS: 20");
}

TEST_F(VisualEffectTest, ACameraFollowsThePostProcessingSetting) {
    LoadScene("- {name: Eye, PostProcessingSettingSync: {}}");
    RunFrames(1);
    EXPECT_TRUE(At<Camera>("Eye")->postProcessing);
    // No frame runs before the next check, so the camera must follow the change at once.
    GameSettings::Instance->SetPostProcessing(false, true);
    EXPECT_FALSE(At<Camera>("Eye")->postProcessing);
}

}  // namespace
}  // namespace Quorvel
