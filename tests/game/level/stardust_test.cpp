/*
 * Checks stardust as a purse that the story spends from, and as pickups that add to it and push
 * the craft. LoadTrail registers the grain prefab before it loads a straight upward trail that
 * refers to it, and the length given decides how many pickups there are.
 */
#include "game/level/collectable.h"
#include "game/level/level_test.h"
#include "game/level/qv_stardust_manager.h"
#include "game/level/stardust_path.h"
#include "game/story/story_manager.h"

namespace Quorvel {
namespace {

class Stardust : public LevelTest {
protected:
    void LoadTrail(float length) {
        AddContent("prefabs/grain.yaml",
                   "{name: Grain, tag: Collectable, CircleCollider2D: {isTrigger: true, radius: 0.2}, "
                   "CollectableStardust: }");
        // The doubled braces are literal ones for fmt, and the single pair takes the length.
        LoadLevel(fmt::format(R"(
- name: Trail
  position: [3, 1]
  SmoothPath: {{waypoints: [[0, 0], [0, {}]]}}
  LineRenderer:
  StardustPath: {{stardustTemplate: prefabs/grain, starPathLine: .}})",
                              length));
    }
};

TEST_F(Stardust, TheStorySpendsAndGivesWithinTheCapWhileTheManagerIsEnabled) {
    StoryManager& story = *StoryManager::Instance;
    QVStardustManager& purse = *QVStardustManager::Instance;
    story.GivePlayerSP(9);
    // The refused attempt must take nothing, or the 9 points would not be there for the next line.
    EXPECT_FALSE(story.TryConsumeSP(10));
    EXPECT_TRUE(story.TryConsumeSP(9));
    EXPECT_TRUE(story.TryConsumeSP(0));

    purse.Add(9997);
    purse.Add(5);
    purse.SetEnabled(false);
    EXPECT_FALSE(story.TryConsumeSP(1));
    // 9997 and 5 make 10002, which the cap cuts to 9999. The total below still counts all that was
    // added.
    EXPECT_EQ(purse.ConsumeAll(), 9999);
    EXPECT_EQ(purse.Points(), 0);
    EXPECT_EQ(purse.TotalPoints(), 9 + 9997 + 5);
}

TEST_F(Stardust, ATrailHasNoPickupAtItsVeryEndThoughItsLineReachesIt) {
    // Pickups stand 1.5 apart from the start. A length of 10 has them at 0 to 9, which makes 7; at
    // length 9 the one at 9 would be the very end and is left out, which makes 6. The line has its
    // 7 points either way.
    for (const auto& [length, pickups] : {std::pair{10.0f, 7u}, {9.0f, 6u}}) {
        LoadTrail(length);
        EXPECT_EQ(ObjectAt("Trail").Children().size(), pickups);
        EXPECT_EQ(At<LineRenderer>("Trail")->points.size(), 7u);
        EXPECT_THAT(At<LineRenderer>("Trail")->points.back(), IsAt(3, 10));
        ObjectAt("Trail").Destroy();
    }
}

TEST_F(Stardust, EachPickupCountsOnceAndBrightensTheTrail) {
    LoadTrail(6);
    const int& completions = Count(At<StardustPath>("Trail")->onCollectAll);
    for (int taken = 0; taken < 4; ++taken) {
        // The brightness is the square of the share taken: 0, 1/16, 4/16 and 9/16.
        EXPECT_FLOAT_EQ(At<LineRenderer>("Trail")->color.a, taken * taken / 16.0f);
        EXPECT_EQ(completions, 0);
        Visit({3, 1 + 1.5f * taken});
        EXPECT_THAT(craft->Velocity(), IsAt(0, 0.5f));
    }
    // The first pickup is gone, so coming back gives neither a push nor a point.
    Visit({3, 1});
    EXPECT_THAT(craft->Velocity(), IsAt(0, 0));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(QVStardustManager::Instance->Points(), 4);
}

TEST_F(Stardust, ACraftAboveItsTopSpeedIsSteeredAndNotKicked) {
    LoadLevel("- {name: Grain, CollectableStardust: {pushDirection: [0.8, 0], pushStrength: 0.5}}");
    craft->Push({3.2f, 6});
    At<Collectable>("Grain")->Collect();
    // The velocity changes by 0.5, the strength of the push, and all of it comes off the upward
    // part. A plain kick to the right would have raised the 3.2 instead.
    EXPECT_THAT(craft->Velocity(), IsAt(3.2f, 5.5f));
}

}  // namespace
}  // namespace Quorvel
