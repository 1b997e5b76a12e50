/*
 * Renders small canvases and compares single pixels of the picture with expected colours. A test
 * loads content, calls Draw and then samples points whose origin is the bottom left of the screen,
 * chosen to lie just on either side of an edge. The remaining tests count draw calls or ask which
 * texts and buttons can be seen and pressed.
 */
#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/ui_test.h"
#include "support/graphics_test.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class UiDrawingTest : public UiTest<GraphicsTest> {
protected:
    // The left quarter of this picture is red and the rest blue, so the place of that border tells
    // how an image was stretched, cropped or repeated.
    UiDrawingTest() {
        AddContent("art/halves.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">
            <rect width="200" height="100" fill="#0000FF"/><rect width="50" height="100" fill="#FF0000"/></svg>)");
    }

    /// The brightest red in a row of the picture.
    float PeakOfRow(int y) const {
        float peak = 0;
        for (int x = 0; x < Screen::Get().size.x; ++x) peak = std::max(peak, PixelAt(x, y).r);
        return peak;
    }
};

TEST_F(UiDrawingTest, GraphicsPaintTheirShapes) {
    struct Sample {
        Size point;
        Color color;
    };
    const struct {
        std::string_view graphic;
        std::vector<Sample> samples;
    } cases[] = {
        {"Image: {color: '#FF8000', rendererColor: '#80FFFF'}, CanvasGroup: {alpha: 0.5}",
         {{{100, 100}, {0.25f, 0.25f, 0}}, {{201, 100}, kBlack}}},
        {"Image: {}, Canvas: {enabled: false}", {{{100, 100}, kBlack}}},
        {"Image: {sprite: ui/panel}", {{{2, 2}, kBlack}, {{26, 2}, kWhite}}},
        {"Image: {sprite: halves}", {{{40, 190}, kRed}, {{60, 190}, kBlue}}},
        {"Image: {sprite: halves, fit: Cover}", {{{90, 190}, kRed}, {{110, 190}, kBlue}, {{210, 190}, kBlack}}},
        {"Image: {sprite: halves, fillAmount: 0.5}", {{{40, 9}, kRed}, {{90, 9}, kBlue}, {{110, 9}, kBlack}}},
        {"RawImage: {sprite: halves, tileScale: 0.5, offset: [10, 0]}",
         {{{5, 150}, kBlue}, {{20, 150}, kRed}, {{70, 150}, kBlue}, {{120, 150}, kRed}}},
        {"Ellipse: {lineWeight: 20}",
         {{{100, 10}, kWhite}, {{190, 100}, kWhite}, {{100, 25}, kBlack}, {{9, 9}, kBlack}}},
        {"Ellipse: {lineWeight: 20, arc: 90}", {{{100, 190}, kWhite}, {{190, 100}, kBlack}}},
        {"RectMask: {}, children: [{name: Inner, Image: {}, Rect: {position: [100, 0]}}]",
         {{{199, 100}, kWhite}, {{200, 100}, kBlack}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.graphic);
        // A new engine removes the box of the case before.
        StartEngine();
        LoadCanvas(fmt::format("\n- {{name: Box, Rect: {{anchor: bottomLeft, size: 200}}, {}}}", each.graphic));
        Draw();
        for (const auto& [point, color] : each.samples) {
            EXPECT_THAT(PixelAt(point.x, point.y), IsColor(color)) << "at " << point.x << ", " << point.y;
        }
    }
}

TEST_F(UiDrawingTest, GlyphsStandUprightInTheirOrderAndColours) {
    LoadCanvas(R"(
- name: Words
  Rect: {anchor: bottomLeft, size: 200}
  Text: {text: "<color=#FF0000>▼</color><color=#0000FF>▲</color>", size: 100, verticalAlign: Middle}
)");
    Draw();
    // One row lies above the middle of the glyphs and one below. At 125 the triangle that points
    // down is wide and the other narrow, and at 75 it is the reverse, so a flipped or swapped
    // glyph would be noticed.
    for (const int y : {75, 125}) {
        SCOPED_TRACE(y);
        EXPECT_THAT(PixelAt(50, y), IsColor(kRed));
        EXPECT_THAT(PixelAt(150, y), IsColor(kBlue));
        EXPECT_THAT(PixelAt(75, y), IsColor(y > 100 ? kRed : kBlack));
        EXPECT_THAT(PixelAt(125, y), IsColor(y > 100 ? kBlack : kBlue));
    }
}

// The top edge may fade deeper than the bottom, as where a list scrolls away under a bar.
TEST_F(UiDrawingTest, TextFadesTowardTheEdgeOfASoftMask) {
    LoadCanvas(R"(
- name: Mask
  Rect: {anchor: bottom, size: 400}
  RectMask: {softness: 100, topSoftness: 150}
  children:
    - {name: Near, Rect: {anchor: stretchBottom, size: [0, 100]}, Text: {text: ■, size: 60, verticalAlign: Middle}}
    - {name: Far, Text: {text: ■, size: 60, verticalAlign: Middle}}
    - {name: Top, Rect: {anchor: stretchTop, size: [0, 100]}, Text: {text: ■, size: 60, verticalAlign: Middle}}
)");
    Draw();
    // The mask covers rows 0 to 400. Row 50 is half way into the bottom fade of 100, row 350 is 50
    // into the top fade of 150, which gives a third, and row 200 is outside both.
    EXPECT_NEAR(PeakOfRow(50), 0.5, 0.05);
    EXPECT_NEAR(PeakOfRow(200), 1, 0.01);
    EXPECT_NEAR(PeakOfRow(350), 0.33, 0.05);
}

TEST_F(UiDrawingTest, ACameraCanvasIsAPartOfItsCamerasPicture) {
    LoadScene(R"(
- {name: Eye, Camera: {clearColor: "#0000FF"}}
- name: Inside
  Canvas: {camera: Eye}
  children:
    - {name: Half, Rect: {anchor: [[0, 0], [0.5, 1]]}, Image: {color: "#FF0000"}, Button: {}}
    - {name: Word, Text: {text: 字, size: 40, lineSpacing: 1}}
)");
    LoadCanvas("\n- {name: View, Rect: {anchor: topRight, size: 360}, RawImage: {}}");
    // One texture is both the target of the camera and the source of the image, which is how the
    // canvas inside reaches the screen.
    At<Camera>("Eye")->targetTexture = In<RawImage>("View")->texture = std::make_shared<RenderTexture>(Size(360));
    Draw();
    // The view covers x from 360 to 720, so the red half ends at 540 and the clear colour follows.
    // That colour must not reach the rest of the screen.
    EXPECT_THAT(PixelAt(530, 700), IsColor(kRed));
    EXPECT_THAT(PixelAt(550, 700), IsColor(kBlue));
    EXPECT_THAT(PixelAt(100, 100), IsColor(kBlack));
    // The inner canvas is shown at half scale, so a row of 40 takes 20 pixels below the top at
    // 1000. Its text is reported where the player sees it, but its button cannot be pressed.
    EXPECT_THAT(VisibleTexts().at(0).bounds.min, IsAt(360, 980));
    EXPECT_TRUE(Pressables().empty());
}

TEST_F(UiDrawingTest, ARendererOnACanvasIsDrawnThereAndNotByTheCamera) {
    LoadScene("- {name: Eye, position: [0, 0, -10], Camera: {orthographic: true}}");
    LoadCanvas(R"(
- name: Spark
  Rect: {anchor: bottomLeft, position: [100, 100]}
  CanvasGroup: {alpha: 0.5}
  RendererGraphic: {}
  SpriteRenderer: {sprite: ui/circle, size: 40}
)");
    Draw();
    // The circle has a radius of 20 around 100, 100; white at the group's alpha of one half gives
    // grey.
    EXPECT_THAT(PixelAt(110, 100), IsColor({0.5f, 0.5f, 0.5f}));
    EXPECT_THAT(PixelAt(360, 500), IsColor(kBlack));
}

TEST_F(UiDrawingTest, AWholeMenuIsOneBatch) {
    LoadCanvas("\n- {name: Menu, use: prefabs/sample_menu}");
    SavePicture("sample_menu");
    const int withMenu = Graphics::Get().DrawCalls();
    At<Canvas>("Ui")->SetEnabled(false);
    Draw();
    // The difference between the two counts leaves out draw calls that do not belong to the menu.
    EXPECT_EQ(withMenu - Graphics::Get().DrawCalls(), 1);
}

}  // namespace
}  // namespace engine
