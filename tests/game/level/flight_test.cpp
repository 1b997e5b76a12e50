/*
 * Flies the craft with a held stick and pushes, one physics step of 0.02 seconds at a time, and
 * checks its speed, its stops at walls and boundary, the following camera, hiding and the engine
 * sound. Speed changes by 0.2 per step, so the step counts are chosen to end just before or after
 * a change. The last two tests need no level and step SecondOrderDynamics directly.
 */
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/tile_map.h"
#include "game/level/level_test.h"
#include "game/level/player_follow_camera.h"
#include "game/level/qv_player_sound.h"
#include "game/level/world_boundary.h"

namespace Quorvel {
namespace {

// The boundary is loaded by the tests that want it, since others fly or teleport beyond it. It
// spans x from -4 to 6 and y from -5 to 5.
class Flight : public LevelTest {
protected:
    /// Ten units square, around (1, 0).
    static constexpr std::string_view kBoundary = R"(
- name: Boundary
  position: [1, 0]
  PolygonCollider2D: {isTrigger: true}
  CompositeCollider2D: {layer: Obstacle}
  WorldBoundary: {polygonCollider: ., compositeCollider: ., topBoundarySprite: Top, cornerSprites: [A, B, B, C]}
  children:
    - {name: Top, SpriteRenderer: {sprite: level/boundary_edge}}
    - {name: A, SpriteRenderer: {sprite: level/boundary_corner}}
    - {name: B, SpriteRenderer: {sprite: level/boundary_corner}}
    - {name: C, SpriteRenderer: {sprite: level/boundary_corner}})";
};

TEST_F(Flight, SpeedFollowsTheDeflectionBeyondTheDeadZone) {
    // Speed is 4 times the deflection, not rescaled after the dead zone: 0.11 gives 0.44. A
    // deflection of 3 counts as 1. Full speed takes 20 steps, so 25 are enough.
    for (const auto& [deflection, speed] : {std::pair{0.1f, 0.0f}, {0.11f, 0.44f}, {0.5f, 2.0f}, {3.0f, 4.0f}}) {
        HoldStick({0, deflection});
        RunSteps(25);
        EXPECT_THAT(craft->Velocity(), IsAt(0, speed));
    }
    EXPECT_FLOAT_EQ(craft->lifeParticle->rateMultiplier, 20);
}

TEST_F(Flight, SpeedIsGainedAndAPushIsLostAtTheSameRate) {
    craft->Push({3, 0});
    RunSteps(14);
    EXPECT_THAT(craft->Velocity(), IsAt(0.2f, 0));
    RunSteps(1);
    EXPECT_THAT(craft->Velocity(), IsAt(0, 0));
    // The loss comes before the move: speeds 2.8, 2.6 and so on down to 0.2 add up to 21, times
    // 0.02 seconds is 0.42.
    EXPECT_THAT(CraftPosition(), IsAt(0.42f, 0));

    HoldStick({1, 0});
    RunSteps(19);
    EXPECT_THAT(craft->Velocity(), IsAt(3.8f, 0));
}

TEST_F(Flight, TheRayHoldsASmallCraftOffAWallAndLetsItSlide) {
    LoadLevel("- {name: Wall, position: [2.5, 0], BoxCollider2D: {size: [1, 40], layer: Obstacle}}");
    craft->Get<CircleCollider2D>()->SetRadius(0.02f);
    HoldStick({1, 0});
    RunSteps(60);
    // The wall's face is at x = 2, so the craft stops 0.05 short, more than its radius. Velocity
    // still reports the full 4, although the craft stands still.
    EXPECT_THAT(CraftPosition(), IsAt(1.95f, 0));
    EXPECT_THAT(craft->Velocity(), IsAt(4, 0));

    HoldStick({1, 1});
    RunSteps(30);
    const float from = CraftPosition().y;
    RunSteps(50);
    // Of a diagonal speed of 4, the part along the wall is 4 / sqrt(2) = sqrt(8), and 50 steps are
    // one second.
    EXPECT_THAT(CraftPosition(), IsAt(1.95f, from + std::sqrt(8.0f)));
}

TEST_F(Flight, NoSteeringOrPushTakesTheCraftThroughAWallOrTheBoundary) {
    LoadLevel(kBoundary);
    LoadLevel(R"(
- name: Walls
  position: [2, -5]
  TileMap: {rows: ["#..#", "#.#.", "##..", "...#", "#..#"]}
  TileMapCollider2D: {layer: Obstacle})");
    const Ref<TileMap> walls = At<TileMap>("Walls");

    // The fixed seed makes a failing step repeatable.
    RandomStream random(5);
    for (int step = 0; step < 20000; ++step) {
        if (step % 70 == 0) HoldStick({random.Index(3) - 1, random.Index(3) - 1});
        if (step % 23 == 0) craft->Push({random.Range(-6, 6), random.Range(-6, 6)});
        RunSteps(1);
        const Vec2 at = CraftPosition();
        // The centre can come within 4.8 of the middle, which is 5 less the radius of 0.2. A box
        // of 9.7 allows 4.85.
        ASSERT_TRUE(Bounds::Around({1, 0}, Vec2(9.7f)).Contains(at)) << step;
        // The map's corner is at (2, -5), so subtracting it gives the column and row of the tile
        // under the centre.
        ASSERT_FALSE(walls->IsSolid(FloorToInt(at.x - 2), FloorToInt(at.y + 5))) << step;
    }
}

TEST_F(Flight, TheBoundaryHoldsTheCraftAndTheViewAndACornerLetsGoAgain) {
    LoadLevel(R"(
- {name: Main, Camera: {orthographic: true, viewport: [0, 0, 1, 0.4615385]}, CameraBrain: }
- {name: Follower, VirtualCamera: {orthographicSize: 3, damping: 0.2}, PlayerFollowCamera: })");
    const Ref<VirtualCamera> follower = At<VirtualCamera>("Follower");
    follower->follow = &craft->GetObject();
    LoadLevel(kBoundary);
    EXPECT_THAT(ObjectAt("Boundary/Top").WorldPosition(), IsAt(1, 5.5f));
    EXPECT_THAT(ObjectAt("Boundary/A").WorldPosition(), IsAt(-4, 5));
    EXPECT_THAT(ObjectAt("Boundary/C").WorldPosition(), IsAt(-4, -5));

    HoldStick({1, 1});
    RunSteps(250);
    EXPECT_THAT(CraftPosition(), IsAt(5.8f, 4.8f, 0.02f));
    EXPECT_NEAR(follower->orthographicSize, 3.8f, 0.001f);
    // The view reaches x = 7 and y = 6, one unit beyond the boundary's corner at (6, 5).
    EXPECT_THAT(ObjectAt("Main").position, IsAt(7 - 3.8f, 6 - 3.8f, 0.01f));

    // Still presses slightly against the top edge, so the craft must slide along it to get out.
    HoldStick({-1, 0.2f});
    RunSteps(75);
    EXPECT_LT(CraftPosition().x, 3);

    HoldStick({});
    RunSteps(150);
    // The camera is there after a single step, so a teleport is not smoothed by the damping.
    Visit({0, -1});
    EXPECT_THAT(ObjectAt("Main").position, IsAt(0, -1, 0.01f));
}

TEST_F(Flight, HidingHoldsOneFreezeUntilTheCraftHasFadedIn) {
    // With nothing frozen this must not count below zero, or the freeze by Hide would be
    // cancelled. Hiding twice must likewise need just one Show.
    craft->ReduceFreezeCount();
    HoldStick({1, 0});
    craft->Hide();
    craft->Hide();
    RunSteps(30);
    EXPECT_THAT(CraftPosition(), IsAt(0, 0));
    EXPECT_EQ(craft->mainSprite->color.a, 0);

    craft->Show();
    RunSteps(23);
    EXPECT_FALSE(HasInput());
    RunSteps(5);
    EXPECT_GT(craft->Velocity().x, 0);
    EXPECT_FLOAT_EQ(craft->mainSprite->color.a, 0.8f);
}

TEST_F(Flight, TheEngineIsHeardOnlyWhileTheCraftReallyMoves) {
    LoadLevel("- {name: Wall, position: [6.5, 0], BoxCollider2D: {layer: Obstacle}}");
    const Ref<AudioSource> motor = At<AudioSource>("Craft");
    HoldStick({1, 0});
    RunSteps(60);
    EXPECT_TRUE(motor->IsPlaying());
    EXPECT_NEAR(motor->volume, 1, 0.02f);
    // The craft is now held by the wall with the stick still pushed, so the sound cannot go by the
    // wanted speed.
    RunSteps(100);
    EXPECT_FALSE(motor->IsPlaying());

    HoldStick({});
    // A jump of this size must not be taken for movement.
    Visit({-50, 0});
    RunSteps(3);
    EXPECT_FALSE(motor->IsPlaying());
}

TEST(SecondOrderFollower, TakesItsStepsAndIsSteadiedWhenTheyAreLong) {
    // From rest, the first step only gains speed, and the second moves by it.
    const auto afterTwoSteps = [](float seconds) {
        SecondOrderDynamics follower(1, 1, 0, {});
        follower.Update(seconds, {1, 0, 0});
        return follower.Update(seconds, {1, 0, 0}).x;
    };
    EXPECT_NEAR(afterTwoSteps(1.0f / 60), 4 * kPi * kPi / 3600, 1e-6f);
    // Unsteadied, the result would be 4 * pi * pi * 0.01, about 0.39. The long step is held to
    // about 0.31.
    EXPECT_NEAR(afterTwoSteps(0.1f), 0.1f * kPi, 1e-6f);
}

TEST(SecondOrderFollower, IgnoresAStepWithoutTimeAndResetsToItsLastStart) {
    SecondOrderDynamics follower(1, 1, 2, {});
    SecondOrderDynamics twin = follower;
    // Neither call may even remember its target of 9, or the next steps would differ from the
    // twin's.
    follower.Update(0, Vec3(9));
    follower.Update(-1, Vec3(9));
    for (int step = 0; step < 3; ++step) EXPECT_EQ(follower.Update(0.02f, Vec3(1)), twin.Update(0.02f, Vec3(1)));

    follower.Reset(Vec3(5));
    follower.Update(0.1f, {});
    // Returns to 5, the start given last, not to the constructor's zero. No speed may be left
    // over, or the next result would miss 5.
    follower.Reset();
    EXPECT_EQ(follower.Update(0.1f, Vec3(5)), Vec3(5));
}

}  // namespace
}  // namespace Quorvel
