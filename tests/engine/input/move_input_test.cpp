/*
 * Sends values through two fake on-screen controls and checks which of them one MoveInput passes
 * on while it is switched on, off and on again.
 */
#include "engine/input/move_input.h"

#include "support/engine_test.h"

namespace engine {
namespace {

struct TestStick : OnScreenControl {
    static void Describe(Schema<TestStick>& schema) { schema.Extends<OnScreenControl>(); }
    using OnScreenControl::SendValueToControl;
};

using MoveInputTest = EngineTest;

TEST_F(MoveInputTest, FollowsItsOwnControlWhileSwitchedOn) {
    Registry::Get().Add<TestStick>();
    LoadScene(R"(
- {name: Stick, TestStick: {}}
- {name: Other, TestStick: {controlPath: Other}}
- {name: Craft, MoveInput: {}}
)");
    const auto stick = At<TestStick>("Stick");
    const auto input = At<MoveInput>("Craft");
    std::vector<Vec2> values;
    input->onMove.Add(input.Get(), [&values](Vec2 value) { values.push_back(value); });

    stick->SendValueToControl({1, 0});
    At<TestStick>("Other")->SendValueToControl({-1, -1});
    // Switching off reports (0, 0). The (0, 1) sent meanwhile is heard only once the input is on
    // again, and destroying the stick brings the last (0, 0).
    input->SetEnabled(false);
    stick->SendValueToControl({0, 1});
    input->SetEnabled(true);
    stick->GetObject().Destroy();
    input->onMove.Remove(input.Get());

    EXPECT_THAT(values, testing::ElementsAre(Vec2(1, 0), Vec2(0, 0), Vec2(0, 1), Vec2(0, 0)));
}

}  // namespace
}  // namespace engine
