/*
 * Checks that a path follows its waypoints in world space and is walked by distance and not by
 * waypoint number. One test works out exact points on a transformed path, the other walks a curved
 * one in small strides.
 */
#include "engine/camera/smooth_path.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using SmoothPathTest = EngineTest;

TEST_F(SmoothPathTest, IsMeasuredInTheWorldEvenBeforeItWakes) {
    // The last waypoint (4, 0) is scaled to (8, 0), turned to (0, 8) and moved to (1, 9). Distance
    // 5 therefore lies at (1, 6), and distances beyond either end are held at that end.
    LoadScene(R"(
- {name: Path, active: false, position: [1, 1], rotation: 90, scale: 2, SmoothPath: {waypoints: [[0, 0], [1, 0], [4, 0]]}})");
    const Ref<SmoothPath> path = At<SmoothPath>("Path");
    EXPECT_NEAR(path->Length(), 8, 1e-4f);
    EXPECT_LT(glm::distance(path->PositionAt(5), Vec3(1, 6, 0)), 1e-4f);
    EXPECT_LT(glm::distance(path->PositionAt(99), Vec3(1, 9, 0)), 1e-4f);
    EXPECT_LT(glm::distance(path->TangentAt(-1), Vec3(0, 1, 0)), 1e-4f);
}

TEST_F(SmoothPathTest, PassesItsWaypointsAtAnEvenPaceWithoutKinks) {
    LoadScene("- {name: Path, SmoothPath: {waypoints: [[0, 0], [2, 2], [9, 0], [10, -3]]}}");
    const Ref<SmoothPath> path = At<SmoothPath>("Path");

    constexpr float kStride = 0.05f;
    float nearestToWaypoint = 1;
    for (float at = 0; at + kStride < path->Length(); at += kStride) {
        const Vec3 stride = path->PositionAt(at + kStride) - path->PositionAt(at);
        // Equal distances must give strides of equal length, within 3 percent. Moving evenly by
        // curve parameter would stretch the strides on the longer segments.
        ASSERT_NEAR(glm::length(stride), kStride, kStride * 0.03f) << at;
        // A cosine of 0.999 allows the direction to stray by about 2.6 degrees, so a kink at a
        // waypoint fails here.
        ASSERT_GT(glm::dot(Normalized(stride), path->TangentAt(at)), 0.999f) << at;
        nearestToWaypoint = std::min(nearestToWaypoint, glm::distance(path->PositionAt(at), Vec3(9, 0, 0)));
    }
    EXPECT_LT(nearestToWaypoint, kStride);
}

}  // namespace
}  // namespace engine
