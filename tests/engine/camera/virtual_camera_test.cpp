/*
 * Checks which virtual camera steers the main one and where the view ends up. Load builds a scene
 * with a brain, a target at the origin and the cameras under test, then runs one frame so that the
 * first view is in place. The tests move objects, run a counted number of frames and read the
 * position of Main, which is the only result they compare in most cases.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/impulse_source.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class VirtualCameras : public EngineTest {
protected:
    // Twice as wide as high, so the view reaches twice as far to the side as orthographicSize
    // reaches up.
    VirtualCameras() { settings.screenSize = {800, 400}; }

    void Load(const std::string& others) {
        // A linear blend of one second makes the expected views easy to work out: 30 frames are
        // half of it. The text in others must consist of further items of the same list.
        LoadScene("- {name: Main, CameraBrain: {blendTime: 1, blendEase: Linear}}\n- {name: Target}\n" + others);
        RunFrames(1);
    }

    static Vec3 View() { return ObjectAt("Main").position; }

    static void ExpectView(Vec2 expected) {
        EXPECT_NEAR(View().x, expected.x, 0.002f);
        EXPECT_NEAR(View().y, expected.y, 0.002f);
    }
};

TEST_F(VirtualCameras, PriorityThenRecencyDecidesAndABlendCanBeTurnedBack) {
    Load(R"(
- {name: Home, position: [2, 0], VirtualCamera: {fieldOfView: 60}}
- {name: Low, position: [-50, 0], VirtualCamera: {priority: -1}}
- {name: Late, active: false, position: [12, 0], VirtualCamera: {fieldOfView: 20, orthographicSize: 7}})");
    ExpectView({2, 0});

    ObjectAt("Late").SetActive(true);
    // Halfway from Home to Late: (2 + 12) / 2 = 7 and a field of view of (60 + 20) / 2 = 40. The
    // size is (5 + 7) / 2 = 6, where 5 is the default that Home keeps.
    RunFrames(30);
    ExpectView({7, 0});
    EXPECT_NEAR(At<Camera>("Main")->fieldOfView, 40, 0.01f);
    EXPECT_NEAR(At<Camera>("Main")->orthographicSize, 6, 0.01f);

    ObjectAt("Late").SetActive(false);
    // The way back starts from the view as it is, not from Late, and takes a full second again:
    // halfway from 7 to 2 is 4.5.
    RunFrames(30);
    ExpectView({4.5f, 0});
    RunFrames(31);
    ExpectView({2, 0});
}

TEST_F(VirtualCameras, FarSceneryKeepsUpWithTheViewInTheSameFrame) {
    Load(R"(
- {name: Follower, VirtualCamera: {follow: Target}}
- {name: Hills, position: [2, 4], Parallax: {follow: [1, 0.25]}})");
    ObjectAt("Target").position = {10, 12, 0};
    // A single frame, so the hills must be placed after the camera. They go the given share of the
    // way from their own place to the view: 2 + 1 * (10 - 2) = 10 and 4 + 0.25 * (12 - 4) = 6.
    RunFrames(1);
    EXPECT_EQ(ObjectAt("Hills").position, Vec3(10, 6, 0));
}

TEST_F(VirtualCameras, TheLagIsTheSameAtAnyFrameRateAndSurvivesAWarp) {
    Load("- {name: Follower, VirtualCamera: {follow: Target, damping: 0.25}}");
    Object& target = ObjectAt("Target");
    const auto moveFor = [&](int frames, float frameSeconds) {
        for (int i = 0; i < frames; ++i) {
            // The target moves 4 units a second whatever the frame length. With a damping of 0.25
            // seconds the view trails it by 4 * 0.25 = 1 unit.
            target.position.x += 4 * frameSeconds;
            RunFrames(1, frameSeconds);
        }
    };

    moveFor(180, kFrame);
    // Moving a fixed share of the way per frame would change the lag as soon as the frame length
    // changes.
    for (const float frameSeconds : {0.1f, 0.005f, 1.0f / 30}) {
        moveFor(3, frameSeconds);
        ExpectView({target.position.x - 1, 0});
    }

    target.position.y += 40;
    // Without this call the view would set out to catch up 40 units and lag far behind.
    At<VirtualCamera>("Follower")->OnTargetWarped(target, {0, 40, 0});
    moveFor(1, kFrame);
    ExpectView({target.position.x - 1, 40});
}

TEST_F(VirtualCameras, LooksAtItsTarget) {
    Load("- {name: Watcher, position: [3, 4, 0], VirtualCamera: {lookAt: Target}}");
    // The target is 5 units away at the origin, so the direction is (-3/5, -4/5).
    EXPECT_LT(glm::distance(ObjectAt("Main").Forward(), Vec3(-0.6f, -0.8f, 0)), 1e-4f);
}

TEST_F(VirtualCameras, AConfinedViewStaysInsideOrIsCentredWhereItCannot) {
    Load(R"(
- {name: Area, position: [100, 0], PolygonCollider2D: {points: [[10, 20], [-10, 20], [-10, -20], [10, -20]]}}
- {name: Follower, VirtualCamera: {follow: Target}, Confiner2D: {boundingShape: Area}})");
    // The area spans 90 to 110 across and -20 to 20 up. At size 2 the view reaches 4 to the side
    // and 2 up, so its centre stays within 94 to 106 and -18 to 18. At size 8 it is 32 wide, too
    // wide for 20, so x is centred while y still moves within -12 to 12. At size 30 both are
    // centred.
    const struct {
        float size;
        Vec2 target;
        Vec2 view;
    } cases[] = {{2, {101, 3}, {101, 3}}, {2, {109, 3}, {106, 3}},   {2, {0, 50}, {94, 18}},
                 {8, {109, 3}, {100, 3}}, {8, {0, -19}, {100, -12}}, {30, {109, 3}, {100, 0}}};
    for (const auto& [size, target, view] : cases) {
        At<VirtualCamera>("Follower")->orthographicSize = size;
        ObjectAt("Target").position = {target, 0};
        RunFrames(1);
        ExpectView(view);
    }
}

TEST_F(VirtualCameras, AnImpulseShakesWithinItsAmplitudeAndLeavesNoTrace) {
    Load("- {name: Still, VirtualCamera: , ImpulseSource: {amplitude: [0.5, 0], sustainTime: 0.3, decayTime: 0.2}}");
    At<ImpulseSource>("Still")->GenerateImpulse();
    float furthest = 0;
    // The shake lasts 0.3 + 0.2 seconds, which is 30 frames. The frame after that must be back at
    // exactly zero, so offsets may not add up in the camera's position.
    for (int frame = 0; frame < 31; ++frame) {
        RunFrames(1);
        furthest = std::max(furthest, glm::length(View()));
    }
    EXPECT_GT(furthest, 0.1f);
    EXPECT_LE(furthest, 0.5f);
    EXPECT_EQ(View(), Vec3());
}

}  // namespace
}  // namespace engine
