/*
 * Steps a small world at the fixed rate and checks where a ball ends up and which triggers it
 * hears of. Load comes first: it registers the two components and puts the ball at the origin with
 * both. Fly sets the velocity that the Pilot applies on each fixed step, and runs the steps. Heard
 * hands over the Feeler's string and empties it, so each check sees just what happened since the
 * last one.
 */
#include "engine/physics/physics_2d.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/tile_map.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// Drives its body at a steady velocity.
class Pilot : public Component {
public:
    Vec2 velocity;

private:
    void FixedUpdate() override {
        const Ref<Rigidbody2D> body = Get<Rigidbody2D>();
        body->MovePosition(body->Position() + velocity * Clock::kFixedStep);
    }
};

/// Notes the tag of whatever enters (+) or leaves (-).
class Feeler : public Component, public TriggerListener {
public:
    std::string heard;
    std::function<void(Collider2D&)> onEnter;

private:
    void OnTriggerEnter(Collider2D& other) override {
        heard += '+' + other.GetObject().tag;
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider2D& other) override { heard += '-' + other.GetObject().tag; }
};

class Physics : public EngineTest {
protected:
    static constexpr float kRadius = 0.2f;

    /// A ball at the origin, among these objects.
    void Load(const std::string& others) {
        Registry::Get().Add<Pilot, Feeler>();
        LoadScene("- {name: Ball, tag: Ball, CircleCollider2D: {radius: 0.2}, Rigidbody2D: , Pilot: , Feeler: }\n" +
                  others);
        ball = At<Rigidbody2D>("Ball");
    }

    // The velocity stays set afterwards, so later frames keep the ball moving until the next call.
    // A step is 0.02 s: 20 steps at speed 5 cover 2 units.
    void Fly(Vec2 velocity, int steps) {
        At<Pilot>("Ball")->velocity = velocity;
        RunFrames(steps, Clock::kFixedStep);
    }

    static std::string Heard(std::string_view path = "Ball") { return std::exchange(At<Feeler>(path)->heard, {}); }

    Ref<Rigidbody2D> ball;
};

TEST_F(Physics, ABodyIsShownMovingEvenlyAndIsPlacedWithoutASmear) {
    Load("");
    Fly({3, 0}, 5);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = ObjectAt("Ball").position.x;
        RunFrames(1);
        EXPECT_NEAR(ObjectAt("Ball").position.x - before, 3 * kFrame, 1e-4f);
    }

    ball->SetPosition({50, 7});
    RunFrames(1, 0.001f);
    EXPECT_LT(glm::distance(Vec2(ObjectAt("Ball").position), Vec2(50, 7)), 0.01f);
}

TEST_F(Physics, BothObjectsHearOfATriggerOnceAndAlsoWhenItIsSwitchedOff) {
    Load(R"(
- {name: Zone, tag: Zone, position: [2, 0], BoxCollider2D: {isTrigger: true}, Feeler: }
- {name: Aside, tag: Aside, position: [2.8, 0.6], CircleCollider2D: {isTrigger: true, radius: 0.3}})");
    // The zone spans x 1.5 to 2.5, and the ball stops inside it at 2. Aside lies 0.6 off the path
    // while the radii add up to 0.5, so it is not heard.
    Fly({5, 0}, 20);
    EXPECT_EQ(Heard(), "+Zone");
    EXPECT_EQ(Heard("Zone"), "+Ball");

    At<Collider2D>("Zone")->SetEnabled(false);
    Fly({}, 2);
    At<Collider2D>("Zone")->SetEnabled(true);
    Fly({5, 0}, 20);
    EXPECT_EQ(Heard(), "-Zone+Zone-Zone");
    EXPECT_EQ(Heard("Zone"), "-Ball+Ball-Ball");
    EXPECT_NEAR(ball->Position().x, 4, 1e-4f);
}

TEST_F(Physics, AListenerMayDestroyWhatIsStillToBeAnnounced) {
    Load(R"(
- name: Pair
  children:
    - {name: A, tag: X, CircleCollider2D: {isTrigger: true}}
    - {name: B, tag: X, CircleCollider2D: {isTrigger: true}, Rigidbody2D: {kinematic: true}})");
    // Both triggers are entered in the same step under one tag, so the result does not depend on
    // which comes first. Destroying the pair silences the other entry and both exits.
    At<Feeler>("Ball")->onEnter = [](Collider2D&) { ObjectAt("Pair").Destroy(); };
    Fly({}, 3);
    EXPECT_EQ(Heard(), "+X");
}

TEST_F(Physics, TriggersFollowTheirObjectOrRideOnTheirBody) {
    Load(R"(
- {name: Arm, children: [{name: Hand, tag: Hand, position: [3, 0], BoxCollider2D: {isTrigger: true}}]}
- name: Drifter
  tag: Drifter
  position: [0, 3]
  Rigidbody2D: {kinematic: true}
  CircleCollider2D: {isTrigger: true}
  Pilot:)");
    Fly({}, 1);
    ObjectAt("Arm").position = {0, -3, 0};
    // The hand at (3, 0) turns to (0, 3) and, with the arm at (0, -3), lands on the ball. The
    // shift by 0.1 below leaves it touching, so no second entry may be heard.
    ObjectAt("Arm").SetAngle(90);
    Fly({}, 1);
    ObjectAt("Arm/Hand").position.x += 0.1f;
    Fly({}, 1);
    EXPECT_EQ(Heard(), "+Hand");

    At<Pilot>("Drifter")->velocity = {0, -5};
    Fly({}, 60);
    EXPECT_EQ(Heard(), "+Drifter-Drifter");
    EXPECT_EQ(ball->Position(), Vec2(0, 0));
}

TEST_F(Physics, ARayFindsTheNearestSolidColliderOfItsLayers) {
    Load(R"(
- {name: Trigger, position: [1, 0], CircleCollider2D: {isTrigger: true, layer: Obstacle}}
- {name: Plain, position: [2, 0], BoxCollider2D: }
- {name: Far, position: [6, 0], BoxCollider2D: {layer: Obstacle}}
- {name: Near, position: [4, 0], scale: 2, BoxCollider2D: {layer: Obstacle}})");
    Physics2D& physics = Physics2D::Get();
    // Near is 1 wide at scale 2, so its face lies at 4 - 1 = 3. The trigger at 1 is passed over
    // although its layer matches.
    const auto hit = physics.Raycast({}, {1, 0}, 10, {PhysicsLayer::Obstacle});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 3, 1e-4f);
    EXPECT_EQ(hit->normal, Vec2(-1, 0));
    EXPECT_NEAR(physics.Raycast({}, {1, 0}, 10, {PhysicsLayer::Default})->point.x, 1.5f, 1e-4f);
    EXPECT_FALSE(physics.Raycast({}, {1, 0}, 2.9f, {PhysicsLayer::Obstacle}));
    EXPECT_FALSE(physics.Raycast({}, {}, 10, {PhysicsLayer::Obstacle}));
}

TEST_F(Physics, ACompositeKeepsItsOutlineAndHoldsABodyInAtAnySpeed) {
    Load(R"(
- name: Pen
  PolygonCollider2D: {points: [[2, 2], [2, -2], [-2, -2], [-2, 2]], usedByComposite: true, isTrigger: true}
  CompositeCollider2D:)");
    // New points alone leave the composite's outline as it was: the walls stay at 2 until
    // GenerateGeometry is called.
    At<PolygonCollider2D>("Pen")->SetPoints({{9, 9}, {-9, 9}, {-9, -9}, {9, -9}});

    RandomStream random(1);
    for (int dash = 0; dash < 300; ++dash) {
        // At 60 a second a step covers 1.2 on an axis, three times the ball's width, so looking at
        // end positions alone would miss a wall.
        Fly({random.Range(-60, 60), random.Range(-60, 60)}, 1 + random.Index(8));
        ASSERT_LT(std::max(std::abs(ball->Position().x), std::abs(ball->Position().y)), 2 - kRadius + 0.01f);
    }

    At<CompositeCollider2D>("Pen")->GenerateGeometry();
    Fly({20, 20}, 50);
    EXPECT_LT(glm::distance(ball->Position(), Vec2(9 - kRadius)), 0.02f);
}

TEST_F(Physics, ABodySlidesAlongATileWallWithoutCatchingAndStopsInItsCorner) {
    Load(R"(
- name: Walls
  position: [-1, -1.5]
  TileMap: {rows: ["#......#", "#.....##", "########"]}
  TileMapCollider2D:)");
    ball->SetPosition({0.5f, 0});
    // Pressed onto the floor, the ball keeps its full sideways speed across the cell seams: 0.5 +
    // 2 * 0.02 * 100 = 4.5. The 50 steps after that run into the wall at x = 5.
    Fly({2, -4}, 100);
    EXPECT_NEAR(ball->Position().x, 4.5f, 0.001f);
    Fly({2, -4}, 50);
    EXPECT_LT(glm::distance(ball->Position(), Vec2(5 - kRadius, kRadius - 0.5f)), 0.02f);
    Fly({-2, 0}, 25);
    EXPECT_NEAR(ball->Position().x, 4 - kRadius, 0.02f);
}

TEST_F(Physics, NoDashLeadsIntoATileWallNotEvenWhereCellsMeetAtACorner) {
    Load(R"(
- name: Cave
  position: [-1.5, -1.5]
  TileMap: {rows: ["..####.", ".#....#", "#..#..#", "#...#.#", ".#####."]}
  TileMapCollider2D:)");
    const Ref<TileMap> cave = At<TileMap>("Cave");
    RandomStream random(2);
    for (int dash = 0; dash < 1000; ++dash) {
        Fly({random.Range(-30, 30), random.Range(-30, 30)}, 1 + random.Index(6));
        // The map starts at -1.5, so adding 1.5 gives the cell. Cells beyond the wall, such as (0,
        // 3), are not solid either, which is why the range is checked too.
        const Size cell = glm::floor(ball->Position() + 1.5f);
        ASSERT_FALSE(cave->IsSolid(cell.x, cell.y)) << dash;
        ASSERT_TRUE(cell.x >= 1 && cell.x <= 5 && cell.y >= 1 && cell.y <= 3) << dash;
    }
}

TEST_F(Physics, ATileTriggerIsOneAreaDrawnInByItsInset) {
    Load(R"(
- name: Cloud
  tag: Cloud
  position: [2, -1]
  TileMap: {cellSize: 2, rows: [".#.", "###"]}
  TileMapCollider2D: {isTrigger: true, inset: 0.25})");
    // At 2.24 the ball is past the tile's edge at 2, but the inset still keeps it out. Its way to
    // x = 5 and up to y = 2.6 crosses tile borders without a new event, and at 2.8 it is out
    // although the tile reaches 3.
    Fly({1, 0}, 112);
    EXPECT_EQ(Heard(), "");
    Fly({1, 0}, 138);
    Fly({0, 1}, 130);
    EXPECT_EQ(Heard(), "+Cloud");
    Fly({0, 1}, 10);
    EXPECT_EQ(Heard(), "-Cloud");
}

TEST_F(Physics, ShapesWithoutAProperAreaAreRefused) {
    // The first polygon has an area but is dented at (1, 1); the other shapes have too few points
    // or no extent.
    for (const std::string collider : {"PolygonCollider2D: {points: [[0, 0], [4, 0], [1, 1], [0, 4]]}",
                                       "PolygonCollider2D: {points: [[0, 0], [1, 0]]}", "BoxCollider2D: {size: [1, 0]}",
                                       "CircleCollider2D: {radius: 0}"}) {
        EXPECT_THROW(LoadScene("- {name: Bad, " + collider + "}"), ContentError) << collider;
    }
}

}  // namespace
}  // namespace engine
