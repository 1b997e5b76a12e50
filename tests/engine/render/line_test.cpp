/*
 * Draws lines at 10 pixels to the unit and checks their width, corners, gradient, evenness and
 * texture by the colours at chosen points.
 */
#include "engine/render/line_renderer.h"
#include "engine/render/stage.h"

namespace engine {
namespace {

using LineTest = StageTest;

TEST_F(LineTest, HasItsWidthThroughCornersAndFollowsItsGradientBetweenPoints) {
    Show(R"(
- name: Line
  position: [0, 5]
  LineRenderer: {points: [[-8, 0], [8, 0]], widthMultiplier: 2, gradient: {alphas: [[0, 0], [0.5, 1], [1, 0]]}}
- name: Local
  position: [0, -5]
  LineRenderer: {points: [[-4, 0], [0, 0], [0, -4], [0, -4]], worldSpace: false, widthMultiplier: 1, color: [white, 0.5]})");
    EXPECT_THAT(ColorAt(0, 0.85f), IsColor(kWhite));
    EXPECT_THAT(ColorAt(0, 1.15f), IsColor(kBlack));
    // At three quarters of the way the alpha is halfway from 1 back to 0. The points are in world
    // space, so the object's y = 5 does not shift them.
    EXPECT_THAT(ColorAt(4, 0), IsColor(kWhite * 0.5f));
    // Half-clear paint tells both cases apart: a gap would give 0 and an overlap 0.75. The
    // repeated last point must not disturb the end.
    for (const Vec2& at : {Vec2(0.3f, -4.7f), Vec2(-0.3f, -5.3f), Vec2(0, -8.8f)}) {
        EXPECT_THAT(ColorAt(at.x, at.y), IsColor(kWhite * 0.5f)) << "no gap and no overlap";
    }

    Gradient& gradient = At<LineRenderer>("Line")->gradient;
    gradient.colors.keys.assign({{0, kRed}, {1, kBlue}});
    gradient.alphas.keys.assign({{0, 1.0f}, {1, 0.5f}});
    Draw();
    EXPECT_THAT(ColorAt(7.9f, 0), IsColor(kBlue * 0.5f));
}

TEST_F(LineTest, AHairlineGivesTheSameLightWhereverItFalls) {
    Show("- {name: Line, LineRenderer: {points: [[-10, 0], [10, 0.7]], widthMultiplier: 0.05}}");
    for (int x = 10; x < 190; x += 7) {
        float light = 0;
        // A width of 0.05 is half a pixel, so each column adds up to 0.5 while the line climbs 7
        // pixels across the picture.
        for (int y = 95; y < 112; ++y) light += PixelAt(x, y).r;
        EXPECT_NEAR(light, 0.5f, 0.03f) << x;
    }
}

TEST_F(LineTest, ItsTextureRepeatsAndScrolls) {
    Show(
        "- {name: Line, LineRenderer: {points: [[-8, 0], [8, 0]], widthMultiplier: 2, material: {_MainTex: halves, "
        "scale: [0.25, 1]}}}");
    EXPECT_THAT(ColorAt(5, 0.5f), IsColor(kRed));
    At<LineRenderer>("Line")->material.SetTextureOffset("_MainTex", {0.5f, 0});
    Draw();
    EXPECT_THAT(ColorAt(5, 0.5f), IsColor(kBlue));
}

}  // namespace
}  // namespace engine
