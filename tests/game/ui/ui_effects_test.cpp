/*
 * Starts each effect on a small canvas and reads the picture's alpha, colour or scale at chosen
 * moments of its course. Flash, impact and ripple work through the alpha of the renderer, which
 * the tests read apart from the picture's own colour. The gradient is drawn directly into a list,
 * without running a frame.
 */
#include "engine/ui/selectable.h"
#include "engine/ui/ui_test.h"
#include "game/game_test.h"
#include "game/ui/gradient_rectangle.h"
#include "game/ui/screen_flash.h"
#include "game/ui/screen_impact_effect.h"
#include "game/ui/ui_ripple_effect.h"

namespace Quorvel {
namespace {

using UIEffectTest = UiTest<GameTest>;

TEST_F(UIEffectTest, AFlashPeaksEarlyAndGivesItsColourBack) {
    // The button tints Icon, so its own state colours do not touch the picture that the flash
    // works on.
    LoadCanvas(R"(
- {name: Flash, ScreenFlash: {}, Button: {targetGraphic: Icon, onClick: [{.: ScreenFlash.Flash, with: "#000000"}]}}
- {name: Icon, Image: {}})");
    const Ref<Image> image = In<Image>("Flash");
    EXPECT_EQ(image->RendererAlpha(), 0);

    In<Button>("Flash")->onClick.Raise();
    RunSeconds(0.1f);
    EXPECT_EQ(image->color, kBlack);
    EXPECT_GT(image->RendererAlpha(), 0.95f);
    RunSeconds(0.4f);
    EXPECT_EQ(image->color, kWhite);
    EXPECT_EQ(image->RendererAlpha(), 0);
}

TEST_F(UIEffectTest, AnImpactRisesHoldsAndFalls) {
    LoadCanvas("\n- {name: Cover, Image: {}, ScreenImpactEffect: {attackCurve: [[0, 0], [2, 1]]}}");
    In<ScreenImpactEffect>("Cover")->Impact();
    // The waits add up to 0.25, 0.95, 1.35 and 1.75 seconds. The curve's keys reach to 2, but half
    // the height is there after 0.25 seconds, so the curve is fitted to the effect's own attack
    // time.
    for (const auto& [wait, alpha] : {std::pair{0.25f, 0.5f}, {0.7f, 1.0f}, {0.4f, 0.5f}, {0.4f, 0.0f}}) {
        RunSeconds(wait);
        EXPECT_NEAR(In<Image>("Cover")->RendererAlpha(), alpha, 0.03f);
    }
}

TEST_F(UIEffectTest, ARippleRepeatsUntilItIsDisabled) {
    LoadCanvas("\n- {name: Ring, scale: 2, Image: {}, UIRippleEffect: {colorGradient: {alphas: [[0, 1], [1, 0]]}}}");
    const Object& ring = ObjectAt("Ui/Ring");
    RunSeconds(0.9f);
    EXPECT_EQ(ring.scale.x, 2);
    EXPECT_EQ(In<Image>("Ring")->RendererAlpha(), 0);

    // Now 1.05 seconds in, the next ripple has begun at a small scale. If it ran on after being
    // disabled, the scale would pass 1.5 during the long wait.
    RunSeconds(0.15f);
    In<UIRippleEffect>("Ring")->SetEnabled(false);
    RunSeconds(1.5f);
    EXPECT_LT(ring.scale.x, 1.5f);
}

TEST_F(UIEffectTest, AGradientGivesEachCornerItsColour) {
    LoadCanvas(R"(
- name: Sky
  GradientRectangle: {gradientMode: Vertical, colorA: "#FF0000", colorB: "#00FF00", colorD: "#0000FF"})");
    DrawList list;
    In<GradientRectangle>("Sky")->Draw(list, {{0, 0}, {2, 1}}, kWhite);

    ASSERT_EQ(list.Vertices().size(), 4u);
    for (const auto& corner : list.Vertices()) {
        // The upper corners take colorA and the lower ones colorD. The green of colorB is given to
        // show that a vertical gradient leaves it out.
        EXPECT_EQ(corner.color, (corner.position.y > 0 ? Pixel{255, 0, 0, 255} : Pixel{0, 0, 255, 255}));
    }
}

}  // namespace
}  // namespace Quorvel
