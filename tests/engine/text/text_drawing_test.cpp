/*
 * Lays out short texts, draws them into a draw list and reads the vertices back, so no picture is
 * needed to judge colours, sizes and places in the atlas. Draw runs the whole path from text to
 * quads, and Quads decodes whatever the list holds. The list, the layout and the style live in the
 * fixture, so a second Draw in one test begins with what the first left behind.
 */
#include <set>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/text/text_layout.h"
#include "engine/text/world_text.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Draws onto a canvas whose units are 0.8 pixels.
class TextDrawingTest : public EngineTest {
protected:
    static constexpr float kCanvasScale = 0.8f;

    struct Quad {
        Bounds pixels;
        Bounds texels;
        Pixel color;
    };

    std::vector<Quad> Draw(std::string_view text, float tweenScale = 1) {
        list.Begin(View::Flat(Vec2(500), Vec2(500)));
        // The offset has fractions on purpose: at whole pixels the test of pixel alignment could
        // pass without the layout aligning its glyphs.
        list.SetTransform(glm::scale(glm::translate(Mat4(), {10.3f, 400.6f, 0}), Vec3(kCanvasScale * tweenScale)));
        layout.Update(text, style, 300);
        layout.Draw(list, {{0, -100}, {300, 0}}, paint);
        return Quads();
    }

    // Takes four vertices a quad, of which 0 and 2 are opposite corners. Scaling uv by the
    // texture's side gives texels, comparable with pixels.
    std::vector<Quad> Quads() const {
        std::vector<Quad> quads;
        const Vec2 side(Atlas::Get().Solid().texture->size);
        for (auto rest = list.Vertices(); !rest.empty(); rest = rest.subspan(4)) {
            quads.push_back(
                {{rest[0].position, rest[2].position}, {rest[0].uv * side, rest[2].uv * side}, rest[0].color});
        }
        return quads;
    }

    std::vector<Pixel> Colors(std::string_view text) {
        std::vector<Pixel> colors;
        for (const Quad& quad : Draw(text)) colors.push_back(quad.color);
        return colors;
    }

    TextStyle style;
    TextLayout::Paint paint{.restScale = kCanvasScale};
    TextLayout layout;
    DrawList list;
};

TEST_F(TextDrawingTest, TagsReplaceTheColourButFadeWithTheText) {
    style.sprites = {Assets::Get().Load<Sprite>("icons/unread")};
    paint.color = {0, 0, 1, 0.4f};
    // Colours come out multiplied by alpha: 0.4 of 255 is 102, and alpha 80 halves that to 51.
    // Closing the green tag returns to red, and the surplus closing tag changes nothing.
    EXPECT_THAT(Colors("一<color=#FF0000>二<color=#00FF00>三</color>四</color></color> <alpha=#80>五"),
                ElementsAre(Pixel{0, 0, 102, 102}, Pixel{102, 0, 0, 102}, Pixel{0, 102, 0, 102}, Pixel{102, 0, 0, 102},
                            Pixel{0, 0, 51, 51}));

    paint.tint = {1, 0, 1, 0.5f};
    paint.visible = 4;
    // Alpha is now 0.4 * 0.5, hence 51. A sprite takes the tint but not the paint's blue. The
    // style has one sprite, so sprite 1 draws no quad yet uses up one of the four visible
    // characters, which leaves 二 hidden.
    EXPECT_THAT(Colors("<sprite=0><sprite=0 color=#FFFF00><sprite=1>一二"),
                ElementsAre(Pixel{51, 0, 51, 51}, Pixel{51, 0, 0, 51}, Pixel{0, 0, 51, 51}));
    EXPECT_EQ(list.Batches().size(), 1u);
}

TEST_F(TextDrawingTest, EachPixelOfAGlyphFallsOnOneOfTheScreen) {
    const std::vector<Quad> quads = Draw("信号 Ver.1<br><size=18>下行");
    ASSERT_EQ(quads.size(), 9u);
    for (const auto& [pixels, texels, color] : quads) {
        // The vertical extent in texels may run the other way, hence abs.
        EXPECT_LT(glm::distance(pixels.Extent(), glm::abs(texels.Extent())), 0.01f);
        EXPECT_LT(glm::distance(glm::fract(pixels.min), glm::fract(texels.min)), 0.01f);
    }
}

TEST_F(TextDrawingTest, AScaleTweenStretchesTheGlyphsThatItHas) {
    const Quad atRest = Draw("星").at(0);
    // The paint's restScale stays put while the transform shrinks or grows, so these scales reuse
    // the same texels; only the fourfold scale further down asks for a larger glyph.
    for (const float scale : {0.05f, 0.6f, 1.3f}) {
        const Quad scaled = Draw("星", scale).at(0);
        EXPECT_EQ(scaled.texels, atRest.texels);
        EXPECT_NEAR(scaled.pixels.Extent().x, atRest.pixels.Extent().x * scale, 0.01f);
    }
    EXPECT_GT(Draw("星", 4).at(0).texels.Extent().x, 3 * atRest.texels.Extent().x);
}

TEST_F(TextDrawingTest, GlyphsReturnToAnAtlasThatWasEmptied) {
    const Bounds firstPlace = Draw("星尘").at(0).texels;
    Atlas::Get().Clear();
    // 尘 was second in the atlas before. Taking the place of 星 shows that it was drawn anew, not
    // looked up where it used to be.
    EXPECT_EQ(Draw("尘").at(0).texels.min.x, firstPlace.min.x);
}

TEST_F(TextDrawingTest, HugeGlyphsDoNotFillTheAtlas) {
    style.lineSpacing = 1;
    EXPECT_FALSE(Draw("<size=200em>星").empty());
    EXPECT_FALSE(Atlas::Get().HasOverflowed());
}

TEST_F(TextDrawingTest, WorldTextSharpensInAFewStepsAsTheCameraNears) {
    LoadScene(R"(
- name: Eye
  Camera: {fieldOfView: 90}
- name: Line
  WorldText: {text: 国, size: 0.5}
)");
    const auto drawFrom = [this](float distance) {
        ObjectAt("Eye").position.z = -distance;
        list.Begin(At<Camera>("Eye")->ViewOf(Vec2(1000)));
        At<WorldText>("Line")->Draw(list);
        return Quads();
    };

    std::set<float> widths;
    // With a field of 90 degrees over 1000 pixels, a unit covers 1000 / (2 * 20) = 25 pixels at
    // the start and about 380 at the end. Some fifty distances must share at most five glyph
    // sizes.
    for (float distance = 20; distance > 1.3f; distance *= 0.95f) {
        const Quad quad = drawFrom(distance).at(0);
        EXPECT_LT(glm::length(quad.pixels.Center()), 0.05f);
        const float enlarged = quad.pixels.Extent().x * list.PixelsPerUnit() / quad.texels.Extent().x;
        EXPECT_THAT(enlarged, testing::AllOf(testing::Gt(0.5f), testing::Lt(1.15f))) << distance;
        widths.insert(quad.texels.Extent().x);
    }
    EXPECT_LE(widths.size(), 5u);
    // A negative distance puts the camera beyond the text, which is then behind it.
    EXPECT_TRUE(drawFrom(-2).empty());
}

}  // namespace
}  // namespace engine
