/*
 * Sends the craft through bridges built from one prefab and checks opening, flight, closing, death
 * and time-up. Most cases activate the bridge directly and let time pass, because opening is not
 * immediate; Open instead asks through the effect system, which runs a sequence first. IsFlying
 * looks at the one shared bridge sprite, so it does not tell which bridge is in use.
 */
#include "game/level/star_bridge.h"

#include "game/level/level_test.h"
#include "game/level/qv_effect_system.h"
#include "game/level/qv_level_timer.h"
#include "game/level/star_bridge_sprite.h"

namespace Quorvel {
namespace {

/// A bridge from (2, 0) to (12, 0), and two more out of the way.
class StarBridges : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        LoadLevel(R"(
- {name: Bridge, use: prefabs/bare_bridge}
- {name: Second, use: prefabs/bare_bridge, position: [0, 10]}
- {name: Third, use: prefabs/bare_bridge, position: [0, 20]})");
        bridge = At<StarBridge>("Bridge");
    }

    static void Open(std::string_view name) { QVEffectSystem::PlayEffect("ActivateStarBridge", &ObjectAt(name)); }
    static bool IsFlying() { return StarBridgeSprite::Instance->IsPlaying(); }

    Ref<StarBridge> bridge;
};

TEST_F(StarBridges, AnOpenBridgeCarriesTheCraftBothWaysAndIgnoresTouchesMeanwhile) {
    EXPECT_EQ(bridge->tubeLineRenderer->points.size(), 21u);
    EXPECT_FLOAT_EQ(bridge->endEntrance->color.a, 0.5f);
    bridge->Activate();
    Visit({2, 0});
    // The craft is at the entrance before the bridge has finished opening. The flight has to begin
    // between 20 and 30 steps later, without another visit.
    RunSteps(20);
    EXPECT_FALSE(IsFlying());
    RunSteps(10);
    EXPECT_TRUE(craft->PlayerHide());

    // The craft comes out touching the far entrance, while the glow is still on its way.
    RunSeconds(3);
    // The craft is set down half a unit beyond the far entrance at x = 12, and on the way back
    // half a unit before the near one, at 1.5.
    EXPECT_THAT(CraftPosition(), IsAt(12.5f, 0));
    EXPECT_FALSE(IsFlying() || bridge->ReverseDirection());
    EXPECT_TRUE(HasInput());

    // Moves clear of the far entrance, so that the next visit counts as a new touch.
    Visit({14, 0});
    Visit({12, 0});
    RunSeconds(3);
    EXPECT_THAT(CraftPosition(), IsAt(1.5f, 0));
    EXPECT_FALSE(At<VirtualCamera>("BridgeCamera")->IsEnabled());
}

TEST_F(StarBridges, ClosingCancelsTheOpening) {
    const int& closings = Count(bridge->onDeactivate);
    bridge->Activate();
    RunSteps(10);
    bridge->Deactivate();
    EXPECT_EQ(closings, 1);
    Visit({2, 0});
    RunSeconds(1);
    EXPECT_EQ(closings, 2);
    EXPECT_FALSE(IsFlying());
    // Half transparent is the look of a closed bridge.
    EXPECT_FLOAT_EQ(bridge->tubeLineRenderer->color.a, 0.5f);
}

TEST_F(StarBridges, EveryBridgeThatIsAskedForDuringTheSequenceOpens) {
    Open("Bridge");
    Open("Second");
    EXPECT_FALSE(bridge->Activated());
    RunSeconds(0.3f);
    EXPECT_TRUE(bridge->Activated() && At<StarBridge>("Second")->Activated());
    // The third request comes after the first two bridges are open, and must not be lost for being
    // late.
    Open("Third");
    RunSeconds(0.2f);
    EXPECT_TRUE(At<StarBridge>("Third")->Activated());
}

TEST_F(StarBridges, ADeadCraftThatDriftsIntoAnEntranceRevivesAtItsCheckpoint) {
    bridge->Activate();
    RunSeconds(0.6f);
    // The push carries the craft from x = 1.2 towards the entrance at x = 2 while it is already
    // dead. A flight started there would compete with the revival at the origin.
    Visit({1.2f, 0});
    craft->Push({4, 0});
    life->Kill();
    RunSeconds(4);
    EXPECT_THAT(CraftPosition(), IsAt(0, 0));
}

TEST_F(StarBridges, ATimeUpEndsTheFlightWhereItIsAndTheCraftRevives) {
    const int& resets = Count(bridge->onResetState);
    QVLevelTimer::Instance->killPlayerWhenTimeUp = true;
    bridge->Activate();
    RunSeconds(0.6f);
    Visit({2, 0});
    QVLevelTimer::Instance->CountDown(1);
    RunSteps(50);
    EXPECT_FALSE(IsFlying() || life->Alive());
    // x = 7 is halfway along the bridge from 2 to 12, so the craft is left in mid flight and at
    // neither entrance.
    EXPECT_THAT(CraftPosition(), IsAt(7, 0, 0.15f));
    EXPECT_EQ(resets, 1);

    RunSeconds(2);
    EXPECT_TRUE(life->Alive() && HasInput());
}

}  // namespace
}  // namespace Quorvel
