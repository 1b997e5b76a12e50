/*
 * Draws scenes into a picture of 200 by 200 pixels and checks single pixels for cameras, render
 * textures, canvases, post-processing and the window. Tests may set paint, which is called with a
 * camera for that camera's canvas and with null for the overlay. Show or Draw then fills the
 * picture that PixelAt and ColorAt read. Changes to Screen and Graphics last from one Draw to the
 * next within a test, while the window itself is read back through OpenGL.
 */
#include <GLES3/gl3.h>

#include "engine/core/screen.h"
#include "engine/render/stage.h"

namespace engine {
namespace {

using CameraTest = StageTest;

TEST_F(CameraTest, ScreenPointsRaysAndPixelsAgree) {
    LoadScene(R"(
- {name: Eye, position: [1, 2, -6], rotation: [15, 20, 0], Camera: {viewport: [0.2, 0, 0.8, 0.6], orthographicSize: 4}}
- {name: Mark, position: [4, 1, 0], SpriteRenderer: {sprite: square, size: 0.5}})");
    const Ref<Camera> camera = Camera::Main();
    const Vec3 mark = ObjectAt("Mark").position;
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 point = camera->WorldToScreen(mark);
        const Ray ray = camera->ScreenRay(point);
        // Orthographic rays start at a different point for each pixel, so the direction is
        // measured from the ray's own origin, which suits both projections.
        EXPECT_LT(glm::distance(Normalized(mark - ray.origin), ray.direction), 0.001f);
        EXPECT_GT(point.z, 0);
        EXPECT_LT(camera->WorldToScreen({0, 0, -20}).z, 0);

        Draw();
        EXPECT_THAT(PixelAt(FloorToInt(point.x), FloorToInt(point.y)), IsColor(kWhite));
        EXPECT_THAT(PixelAt(FloorToInt(point.x) + 8, FloorToInt(point.y)), IsColor(kBlack));
    }
}

TEST_F(CameraTest, CamerasDrawByDepthEachInItsViewport) {
    LoadScene(R"(
- {name: Inset, Camera: {main: false, depth: 1, viewport: [0.5, 0.5, 0.5, 0.5], clearColor: "#00FF00"}}
- {name: Eye, Camera: {clearColor: "#FF0000"}})");
    EXPECT_EQ(Camera::Main(), At<Camera>("Eye"));
    Draw();
    // The inset's viewport starts at pixel 100, and its higher depth draws it over the red; 99 is
    // the last pixel outside it.
    EXPECT_THAT(PixelAt(100, 100), IsColor(kGreen));
    EXPECT_THAT(PixelAt(99, 100), IsColor(kRed));

    At<Camera>("Eye")->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
    Draw();
    EXPECT_THAT(PixelAt(99, 100), IsColor(kBlack));
}

TEST_F(CameraTest, ATextureKeepsTheLastPictureEvenIfThatFrameWasNotDrawn) {
    const auto texture = std::make_shared<RenderTexture>(Size(100, 100));
    paint = [&](DrawList& list, const Camera* camera) {
        if (!camera) list.AddQuad({{0, 0}, {100, 100}}, texture->Region(), kWhite);
    };
    Draw();
    EXPECT_THAT(PixelAt(50, 50), IsColor(kBlack));

    Show("- {name: Box, SpriteRenderer: {sprite: halves, size: 4}}");
    Camera::Main()->targetTexture = texture;
    ObjectAt("Box").position.y = 6;
    // This is the one frame that has the box at y = 6 with the camera on; before the Draw below,
    // the camera is off and the box destroyed. The texture has 5 pixels to the unit, so the box is
    // centred at 50 + 30 = 80.
    RunFrames(1);
    Camera::Main()->SetEnabled(false);
    ObjectAt("Box").Destroy();
    Draw();
    EXPECT_THAT(PixelAt(45, 75), IsColor(kRed));
    EXPECT_THAT(PixelAt(55, 85), IsColor(kBlue));
    EXPECT_THAT(PixelAt(45, 50), IsColor(kBlack));
}

TEST_F(CameraTest, ItsCanvasesLieBetweenTheForegroundAndTheUiLayer) {
    paint = [](DrawList& list, const Camera* camera) {
        if (camera) list.AddQuad({{0, 0}, {200, 100}}, kGreen);
    };
    Show(R"(
- {name: Over, position: [5, 0], SpriteRenderer: {sprite: square, size: 4, sortingLayer: UI}}
- {name: Under, position: [-5, 0], SpriteRenderer: {sprite: square, size: 4, sortingLayer: Foreground}})");
    EXPECT_THAT(ColorAt(5, -1), IsColor(kWhite));
    // The quad ends at pixel 100, which is y = 0, so the same sprite is covered at -1 and shows at
    // 1.
    EXPECT_THAT(ColorAt(-5, -1), IsColor(kGreen));
    EXPECT_THAT(ColorAt(-5, 1), IsColor(kWhite));
}

TEST_F(CameraTest, PostProcessingSpreadsBrightLightAndDarkensCornersButSparesTheOverlay) {
    paint = [](DrawList& list, const Camera* camera) {
        if (!camera) list.AddQuad({{190, 190}, {200, 200}}, kGreen);
    };
    Show(R"(
- {name: Ground, SpriteRenderer: {sprite: square, size: 20, color: "#666666"}}
- {name: Lamp, position: [0, 3], SpriteRenderer: {sprite: square, size: 2}})");
    EXPECT_THAT(ColorAt(1.2f, 3), IsColor({0.4f, 0.4f, 0.4f}));

    // The veil is laid over the frame on its way into the window, or first where the frame is scaled.
    Camera::Main()->postProcessing = true;
    for (const auto& [renderScale, window] : {std::pair(1.0f, false), {1.0f, true}, {0.5f, true}}) {
        SCOPED_TRACE(testing::Message() << renderScale << (window ? " in a wider window" : ""));
        Screen::Get().renderScale = renderScale;
        if (window) Graphics::Get().SetWindow({300, 240}, {{50, 30}, {250, 230}});
        Draw();
        // This point lies 0.2 beside the lamp, where only spread light can lift the grey above its
        // 0.4.
        EXPECT_GT(ColorAt(1.2f, 3).r, 0.45f);
        EXPECT_THAT(ColorAt(1.2f, -3), IsColor({0.4f, 0.4f, 0.4f}, 0.03f));
        EXPECT_LT(PixelAt(2, 2).r, 0.3f);
        EXPECT_THAT(PixelAt(197, 197), IsColor(kGreen));
    }
}

TEST_F(CameraTest, TheWindowShowsTheScreenUprightWithBlackAroundIt) {
    const auto windowPixel = [](int x, int y) {
        Pixel pixel{};
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        return pixel;
    };
    Show("- {name: Box, SpriteRenderer: {sprite: halves, size: 20}}");
    EXPECT_EQ(windowPixel(20, 100), Premultiplied(kRed));

    Graphics::Get().SetWindow({300, 240}, {{50, 30}, {250, 230}});
    Draw();
    EXPECT_EQ(windowPixel(50, 30), Premultiplied(kRed));
    // The sprite is empty at its lower right, so blue in this corner proves that the picture is
    // not upside down.
    EXPECT_EQ(windowPixel(249, 229), Premultiplied(kBlue));
    EXPECT_EQ(windowPixel(49, 100), Premultiplied(kBlack));
    EXPECT_EQ(windowPixel(60, 29), Premultiplied(kBlack));
}

TEST_F(CameraTest, RenderScaleCoarsensThePictureWithoutMovingIt) {
    Screen::Get().renderScale = 0.5f;
    Show("- {name: Box, position: [5, 5], SpriteRenderer: {sprite: square, size: 4}}");
    EXPECT_EQ(picture.size, Size(200, 200));
    EXPECT_THAT(PixelAt(132, 150), IsColor(kWhite));
    // The centre of pixel 130 lies at 65.25 coarse pixels, between a black one centred at 64.5 and
    // a white one at 65.5, which blends to 0.75.
    EXPECT_THAT(PixelAt(130, 150), IsColor({0.75f, 0.75f, 0.75f}));
    EXPECT_THAT(PixelAt(127, 150), IsColor(kBlack));
}

}  // namespace
}  // namespace engine
