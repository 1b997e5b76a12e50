/*
 * Runs particle systems for set times and checks how many particles live, or where they are drawn.
 * Expected counts follow from the rate and the time or lifetime; positions are read from pixels
 * after a Draw. Time adds up from call to call within a test, so the numbers depend on their
 * order.
 */
#include "engine/core/clock.h"
#include "engine/render/particle_system.h"
#include "engine/render/stage.h"

namespace engine {
namespace {

using ParticleTest = StageTest;

TEST_F(ParticleTest, RatePrewarmAndCapacityGovernHowManyLive) {
    LoadScene(R"(
- {name: Steady, ParticleSystem: {rate: 10, rateMultiplier: 2, lifetime: 2}}
- {name: Warm, ParticleSystem: {rate: 20, lifetime: 2, prewarm: true}}
- {name: Full, ParticleSystem: {rate: 500, capacity: 30}}
- {name: Unpaused, ParticleSystem: {rate: 10, lifetime: 100, realTime: true}})");
    const auto count = [](std::string_view name) { return At<ParticleSystem>(name)->ParticleCount(); };
    RunSeconds(0.5f);
    // Steady makes 10 * 2 a second for half a second. Warm starts as if it had long been running,
    // with 20 * 2 = 40.
    EXPECT_NEAR(count("Steady"), 10, 1);
    EXPECT_NEAR(count("Warm"), 40, 1);
    EXPECT_EQ(count("Full"), 30);

    Clock::Get().timeScale = 0;
    RunSeconds(1);
    EXPECT_NEAR(count("Steady"), 10, 1);
    EXPECT_NEAR(count("Unpaused"), 15, 1);

    Clock::Get().timeScale = 1;
    At<ParticleSystem>("Steady")->rateMultiplier = 0;
    RunSeconds(2.1f);
    EXPECT_EQ(count("Steady"), 0);
    EXPECT_GT(count("Full"), 20);
}

TEST_F(ParticleTest, ABurstSwitchesItsObjectOffAndPlaysAgainWhenSwitchedOn) {
    LoadScene(
        "- {name: Puff, ParticleSystem: {bursts: [{count: 5}, {time: 0.5, count: 2}], lifetime: 0.3, "
        "deactivateWhenDone: true}}");
    for (int round = 0; round < 2; ++round) {
        // Switching on starts the burst times anew. The first burst dies at 0.3 and the second
        // lives from 0.5 to 0.8, so the checks at 0.1, 0.6 and 0.9 keep clear of the changes.
        ObjectAt("Puff").SetActive(true);
        RunSeconds(0.1f);
        EXPECT_EQ(At<ParticleSystem>("Puff")->ParticleCount(), 5);
        RunSeconds(0.5f);
        EXPECT_EQ(At<ParticleSystem>("Puff")->ParticleCount(), 2);
        RunSeconds(0.3f);
        EXPECT_FALSE(ObjectAt("Puff").IsActive());
    }
}

TEST_F(ParticleTest, FliesTheSameWayWhetherOrNotFramesAreDrawn) {
    Show(R"(
- name: Shot
  ParticleSystem:
    {sprite: square, shapeOffset: [-8, 5], direction: [1, 0], speed: 16, gravity: [0, -20], drag: 1, lifetime: 1.02, size: 2,
     sizeOverLife: [[0, 1], [0.5, 0.2]], colorOverLife: {colors: [[0, "#FF0000"], [0.9, "#00FF00"]]}})");
    for (const bool drawn : {false, true}) {
        At<ParticleSystem>("Shot")->Emit(1);
        for (int i = 0; i < 60; ++i) engine->Frame(kFrame, drawn);
        Draw();
        // With drag 1, one second leads to x = -8 + 16 * (1 - 1/e) = 2.11 and y = 5 - 20/e =
        // -2.36. The size is down to 0.4 by then, so 2.5 is outside.
        EXPECT_THAT(ColorAt(2.11f, -2.36f), IsColor(kGreen)) << drawn;
        EXPECT_THAT(ColorAt(2.5f, -2.36f), IsColor(kBlack)) << drawn;
        // This outlasts the lifetime of 1.02, so the next round starts without the old particle.
        RunFrames(5);
    }
}

TEST_F(ParticleTest, OnlyLocalOnesMoveWithTheirObjectAndAStreakLiesAlongItsWay) {
    Show(R"(
- name: Both
  children:
    - {name: World, ParticleSystem: {sprite: square, bursts: [{count: 1}], speed: 0, size: 1, color: "#FF0000"}}
    - {name: Local, ParticleSystem: {bursts: [{count: 1}], direction: [0, -1], stretch: 8, size: 1, worldSpace: false}})");
    // The bursts must come out before the object moves, or both particles would start at x = 5.
    RunFrames(1);
    ObjectAt("Both").position.x = 5;
    Draw();
    EXPECT_THAT(ColorAt(0, 0), IsColor(kRed));
    EXPECT_GT(ColorAt(5, 2).g, 0.4f);
    EXPECT_THAT(ColorAt(5.5f, 0), IsColor(kBlack));
}

TEST_F(ParticleTest, AForceFieldPushesOnlyThoseInRange) {
    Show(R"(
- {name: Field, ParticleForceField: {gravity: -40, range: 4}}
- {name: Near, position: [2, 0], ParticleSystem: &still {sprite: square, bursts: [{count: 1}], speed: 0, size: 1, lifetime: 9}}
- {name: Far, position: [-5, 0], ParticleSystem: *still})");
    for (int i = 0; i < 6; ++i) engine->Frame(kFrame, true);
    // Negative gravity pushes away from the field. Once it is off, the particle coasts on, from
    // about 2 to about 4.
    At<ParticleForceField>("Field")->SetEnabled(false);
    RunSeconds(1);
    Draw();
    EXPECT_THAT(ColorAt(4, 0), IsColor(kWhite));
    EXPECT_THAT(ColorAt(2, 0), IsColor(kBlack));
    EXPECT_THAT(ColorAt(-5, 0), IsColor(kWhite));
}

}  // namespace
}  // namespace engine
