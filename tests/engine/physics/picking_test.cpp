/*
 * Shoots rays along +z at three boxes and checks that the nearest one on the Clickable layer is
 * picked.
 */
#include "engine/physics/picking.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using PickingTest = EngineTest;

TEST_F(PickingTest, ARayPicksTheNearestVolumeWithinItsLengthAndMask) {
    LoadScene(R"(
- {name: Glass, position: [0, 0, 1], BoxPickCollider: {size: [20, 20, 0.1], layer: Default}}
- {name: Plank, position: [0, 0, 8], rotation: 90, BoxPickCollider: {size: [6, 1, 1]}}
- {name: Crate, position: [0, 0, 5], scale: 2, BoxPickCollider: {center: [0, 0.5, 0]}})");
    const auto pick = [](Vec3 origin, float length) {
        const Ref<Object> hit = Picking::Get().Raycast({origin, {0, 0, 1}}, length, {PhysicsLayer::Clickable});
        return hit ? hit->Name() : "";
    };

    // The crate's offset centre is scaled with it, so it spans y 0 to 2 and z 4 to 6. The plank,
    // turned upright, reaches y = 3 and shows above it.
    EXPECT_EQ(pick({0, 1, 0}, 15), "Crate");
    EXPECT_EQ(pick({0, 1, 0}, 4.1f), "Crate");
    EXPECT_EQ(pick({0, 1, 0}, 3.9f), "");
    EXPECT_EQ(pick({0, 2.5f, 0}, 15), "Plank");
    EXPECT_EQ(pick({2.5f, 0, 0}, 15), "");
    EXPECT_EQ(pick({0, 1, 9}, 15), "");

    ObjectAt("Crate").SetActive(false);
    EXPECT_EQ(pick({0, 1, 0}, 15), "Plank");
}

}  // namespace
}  // namespace engine
