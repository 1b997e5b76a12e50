/*
 * Follows the craft through death and revival, and checks the checkpoints, countdown, freezes and
 * clouds involved. Tests place the craft with Visit or wait a number of steps, then read the life,
 * counters and clock. At 0.02 seconds per step, 50 steps are one second. Event counts run from the
 * call to Count, so it comes before the action.
 */
#include "engine/render/tile_map.h"
#include "game/level/checkpoint.h"
#include "game/level/dissolve_cloud.h"
#include "game/level/level_test.h"
#include "game/level/qv_level_timer.h"
#include "game/level/qv_time_manager.h"
#include "game/ui/pause_menu.h"

namespace Quorvel {
namespace {

using Life = LevelTest;

TEST_F(Life, ACloudKillsOnceAndTheCraftComesBackAtItsCheckpoint) {
    LoadLevel(R"(
- {name: Rest, use: prefabs/bare_checkpoint, position: [3, 1]}
- {name: Cloud, tag: Cloud, position: [8, 0], BoxCollider2D: {isTrigger: true}})");
    const int& deaths = Count(life->OnPlayerDie);
    const int& revivals = Count(At<Checkpoint>("Rest")->onPlayerReviveHere);
    Visit({3.3f, 1});
    Visit({8, 0});
    // The cloud has already killed the craft, so this second kill must be ignored; the counts
    // below stay at 1.
    life->Kill();
    EXPECT_FALSE(HasInput());

    RunSeconds(0.7f);
    EXPECT_FALSE(life->Alive());
    RunSeconds(0.1f);
    EXPECT_TRUE(life->Alive());
    // Revival is at the checkpoint's own position, not at 3.3, where the craft touched it.
    EXPECT_THAT(CraftPosition(), IsAt(3, 1));

    RunSeconds(0.6f);
    EXPECT_TRUE(HasInput());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(revivals, 1);
    EXPECT_EQ(Statistics().deathCount, 1);
    EXPECT_EQ(Statistics().checkpointCount, 1);

    // With false no revival follows, even after far more than the 0.8 seconds that the first took.
    life->Kill(false);
    RunSeconds(3);
    EXPECT_FALSE(life->Alive());
}

TEST_F(Life, OneCheckpointIsActiveAndAQuickReturnKeepsItsIcon) {
    LoadLevel(R"(
- {name: A, use: prefabs/bare_checkpoint, position: [3, 0]}
- {name: B, use: prefabs/bare_checkpoint, position: [6, 0]})");
    // The visits are one step apart, so A is taken again while it is still changing back. That
    // change must not hide its icon later.
    for (const float x : {3, 6, 3}) Visit({x, 0});
    RunSeconds(2);
    EXPECT_EQ(Checkpoint::ActiveCheckpoint(), At<Checkpoint>("A"));
    EXPECT_EQ(Statistics().checkpointCount, 3);
    EXPECT_TRUE(At<SpriteRenderer>("A/Icon")->IsEnabled());
    EXPECT_FALSE(At<SpriteRenderer>("B/Icon")->IsEnabled());
    EXPECT_FLOAT_EQ(ObjectAt("A/Bubble").scale.x, 0.75f);
    EXPECT_FLOAT_EQ(ObjectAt("B/Bubble").scale.x, 1);

    ObjectAt("A").SetActive(false);
    EXPECT_FALSE(Checkpoint::ActiveCheckpoint());
}

TEST_F(Life, TimeIsUpInTheExactStepAndIsToldBeforeTheKill) {
    QVLevelTimer& timer = *QVLevelTimer::Instance;
    timer.killPlayerWhenTimeUp = true;
    bool aliveAtTimeUp = false;
    timer.onTimeUp.Add(&timer, [&] { aliveAtTimeUp = life->Alive(); });
    const int& timeUps = Count(timer.onTimeUp);

    timer.CountDown(1);
    // Replaces the countdown of one second, which must not report a time-up of its own.
    timer.CountDown(30);
    // 1499 steps are 29.98 seconds; the next one completes the 30.
    RunSteps(1499);
    EXPECT_EQ(timeUps, 0);
    RunSteps(1);
    EXPECT_EQ(timeUps, 1);
    EXPECT_EQ(timer.TimeLeft(), 0);
    EXPECT_TRUE(aliveAtTimeUp);
    EXPECT_FALSE(life->Alive());
}

TEST_F(Life, AFreezeWaitsOutAPauseAndLeavingWhilePausedReleasesAll) {
    QVTimeManager::Instance->Freeze(5);
    PauseMenu::OnPause.Raise();
    // The pause lasts longer than the freeze, yet none of its five frames may be used up
    // meanwhile.
    RunSteps(20);
    EXPECT_TRUE(Audio::Get().paused);
    PauseMenu::OnUnpause.Raise();
    RunSteps(5);
    EXPECT_EQ(Clock::Get().timeScale, 0);
    RunSteps(1);
    EXPECT_EQ(Clock::Get().timeScale, 1);

    PauseMenu::OnPause.Raise();
    RunSteps(1);
    // Time scale and audio pause outlive the scene, so its end must restore both or the next scene
    // would start frozen and silent.
    craft->GetObject().Scene().Destroy();
    EXPECT_EQ(Clock::Get().timeScale, 1);
    EXPECT_FALSE(Audio::Get().paused);
}

TEST_F(Life, AMovingCloudFadesAtItsEndsAndComesRoundAgain) {
    LoadLevel(R"(
- name: Cloud
  position: [0, 5]
  TileMap: {rows: ["#"]}
  Rigidbody2D: {kinematic: true}
  MovingCloud: {moveTarget: [10, 5], delayTime: 3})");
    const struct {
        int steps;
        float x;
        float alpha;
    } moments[] = {{149, 0, 0}, {20, 0.76f, 0.5f}, {106, 5, 1}, {106, 9.24f, 0.5f}, {260, 10, 0}, {60, 2, 1}};
    for (const auto& [steps, x, alpha] : moments) {
        RunSteps(steps);
        EXPECT_THAT(At<Rigidbody2D>("Cloud")->Position(), IsAt(x, 5, 0.05f));
        EXPECT_NEAR(At<TileMap>("Cloud")->color.a, alpha, 0.04f) << x;
    }
}

TEST_F(Life, ADissolvingCloudIsHarmlessFromHalfWay) {
    LoadLevel(R"(
- name: Cloud
  tag: Cloud
  position: [2, -0.5]
  TileMap: {rows: ["###"]}
  TileMapCollider2D: {isTrigger: true}
  DissolveCloud: {dissolveOffset: [-4, 0]})");
    At<DissolveCloud>("Cloud")->Dissolve();
    RunSteps(25);
    EXPECT_NEAR(At<TileMap>("Cloud")->material.alphaOffset, -0.5f, 0.03f);
    RunSteps(27);
    // The three tiles now cover x from -2 to 1, and so the craft at the origin. It lives because
    // the cloud stopped killing on the way.
    EXPECT_THAT(ObjectAt("Cloud").position, IsAt(-2, -0.5f));
    EXPECT_FALSE(ObjectAt("Cloud").IsActive());
    EXPECT_TRUE(life->Alive());
}

}  // namespace
}  // namespace Quorvel
