/*
 * Draws sprites and checks pixels, draw calls, raster counts and texture memory. Scene sprites go
 * through Show, while tests of the DrawList set paint and call Draw. The art named halves is red
 * on the left, blue at the upper right and empty at the lower right, so it tells flips and turns
 * apart. AddArt supplies further pictures, which are loaded by their key.
 */
#include "engine/core/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/stage.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using SpriteTest = StageTest;

TEST_F(SpriteTest, IsDrawnUprightAtItsSizeAndCanBeFlipped) {
    Show(R"(
- {name: Plain, position: [-5, 0], SpriteRenderer: {sprite: halves, size: 4}}
- {name: Flipped, position: [5, 0], SpriteRenderer: {sprite: halves, size: 4, flipX: true}}
- {name: Natural, position: [0, 8], SpriteRenderer: {sprite: square, pivot: [0, 0]}})");
    EXPECT_THAT(ColorAt(-6.9f, -1.9f), IsColor(kRed));
    EXPECT_THAT(ColorAt(-7.1f, 0), IsColor(kBlack));
    EXPECT_THAT(ColorAt(-4, 1), IsColor(kBlue));
    EXPECT_THAT(ColorAt(-4, -1), IsColor(kBlack));
    EXPECT_THAT(ColorAt(4, 1), IsColor(kBlue));
    // The pivot puts the lower left corner at (0, 8), and without a given size the square is 1
    // wide, so it ends at x = 1.
    EXPECT_THAT(ColorAt(0.95f, 8.95f), IsColor(kWhite));
    EXPECT_THAT(ColorAt(1.05f, 8.5f), IsColor(kBlack));
}

TEST_F(SpriteTest, SortsByLayerThenOrderThenDistanceAndBlendsInOneBatch) {
    Show(R"(
- {name: Layer, position: [-6, 0, 5], SpriteRenderer: {sprite: square, color: "#00FF00", sortingLayer: Foreground, order: -1}}
- {name: Order, position: [-3, 0, 5], SpriteRenderer: {sprite: square, color: "#00FF00", order: 1}}
- {name: Near, position: [0, 0, -1], SpriteRenderer: {sprite: square, color: "#00FF00"}}
- {name: Earlier, position: [8, 0], SpriteRenderer: {sprite: square, color: "#00FF00"}}
- {name: Band, SpriteRenderer: {sprite: square, size: [20, 1], color: "#FF0000"}}
- {name: Added, position: [3, 0], SpriteRenderer: {sprite: square, color: ["#0000FF", 0.5], additive: true}}
- {name: Veil, position: [6, 0], SpriteRenderer: {sprite: square, color: ["#0000FF", 0.5]}})");
    // Layer goes before order, and order before distance: the first sprite has order -1 and lies
    // farther off, yet covers the band.
    for (const float x : {-6, -3, 0}) EXPECT_THAT(ColorAt(x, 0), IsColor(kGreen)) << x;
    // With layer, order and distance equal, the band covers this one because it comes later.
    EXPECT_THAT(ColorAt(8, 0), IsColor(kRed));
    // Adding leaves the red whole, while the veil below halves it.
    EXPECT_THAT(ColorAt(3, 0), IsColor({1, 0, 0.5f}));
    EXPECT_THAT(ColorAt(6, 0), IsColor({0.5f, 0, 0.5f}));
    EXPECT_EQ(Graphics::Get().DrawCalls(), 2) << "the sprites, and the copy into the window";
}

TEST_F(SpriteTest, SlicedKeepsItsBorderAndClipCutsItAtAnyRenderScale) {
    AddArt("frame", 30,
           R"(<rect width="30" height="30" fill="#F00"/><rect x="8" y="8" width="14" height="14" fill="#00F"/>)",
           R"(data-border="10")");
    const auto frame = Assets::Get().Load<Sprite>("frame");
    paint = [&](DrawList& list, const Camera*) {
        list.SetClip(Bounds{{0, 50}, {150, 200}});
        list.AddSlicedSprite(*frame, {{20, 20}, {180, 180}}, kWhite);
    };
    for (const float scale : {1.0f, 0.5f}) {
        Screen::Get().renderScale = scale;
        Draw();
        EXPECT_THAT(PixelAt(24, 100), IsColor(kRed));
        // The border stays 10 pixels wide, so 32 is already in the blue middle. In a frame
        // stretched as a whole it would fall on 12 * 30 / 160 = 2.25 of the art, still red.
        EXPECT_THAT(PixelAt(32, 100), IsColor(kBlue));
        EXPECT_THAT(PixelAt(147, 176), IsColor(kRed));
        EXPECT_THAT(PixelAt(100, 47), IsColor(kBlack));
        EXPECT_THAT(PixelAt(153, 100), IsColor(kBlack));
    }
}

TEST_F(SpriteTest, StaysCrispWhenEnlargedAndIsNotRedrawnThroughAPulse) {
    Show("- {name: Box, SpriteRenderer: {sprite: halves, size: 60}}");
    // The box is 600 pixels wide, so an edge blurred by enlarging would still be mixed this close
    // to the middle.
    EXPECT_THAT(PixelAt(98, 150), IsColor(kRed, 0.1f));
    EXPECT_THAT(PixelAt(101, 150), IsColor(kBlue, 0.1f));

    const int before = SpriteCache::Get().RasterCount();
    for (int step = 0; step < 30; ++step) {
        ObjectAt("Box").scale = Vec3(0.9f + 0.2f * std::sin(static_cast<float>(step)));
        engine->Draw();
    }
    // The scale swings between 0.7 and 1.1, and a new raster for each size would add far more than
    // one.
    EXPECT_LE(SpriteCache::Get().RasterCount(), before + 1);
}

TEST_F(SpriteTest, KeepsItsTintAfterPostProcessing) {
    paint = [&](DrawList& list, const Camera*) {
        list.AddSprite(*Assets::Get().Load<Sprite>("square"), {{20, 20}, {60, 60}}, {0.2f, 0.6f, 1});
    };
    LoadScene("- {name: Eye, Camera: {postProcessing: true, bloom: 0, vignette: 0}}");
    Draw();
    // The second frame starts from whatever state post-processing left behind in the first.
    Draw();
    EXPECT_THAT(PixelAt(40, 40), IsColor({0.2f, 0.6f, 1}));
}

TEST_F(SpriteTest, NearlyClearIsDrawnInPiecesThatGiveTheSamePicture) {
    AddArt("stars", 512,
           R"(<circle cx="96" cy="64" r="16" fill="#F00"/><rect y="288" width="5" height="32" fill="#0F0"/>)");
    const auto stars = Assets::Get().Load<Sprite>("stars");
    const auto draw = [&](bool whole) {
        std::size_t vertexCount = 0;
        paint = [&](DrawList& list, const Camera*) {
            // The region covers 2 by 1.8 repeats and starts at -0.8, so the pieces must also meet
            // at the seams, where the green bar lies.
            const TextureRegion region =
                SpriteCache::Get().RegionOf(*stars, 1, Texture::Edges::Repeat).Part({{-0.8f, 0.1f}, {1.2f, 1.9f}});
            const std::array<Vertex, 4> corners{
                Vertex{{10, 0, 0}, kWhite, {0, 0}}, Vertex{{200, 20, 0}, kWhite, {1, 0}},
                Vertex{{190, 200, 0}, kWhite, {1, 1}}, Vertex{{0, 180, 0}, kWhite, {0, 1}}};
            // AddPolygon keeps the four corners as they are, while AddQuad may cut the area up;
            // the vertex count tells which way was taken.
            whole ? list.AddPolygon(corners, region) : list.AddQuad(corners, region);
            vertexCount = list.Vertices().size();
        };
        Draw();
        EXPECT_EQ(vertexCount == 4, whole);
        return picture.pixels;
    };
    const auto alike = [](const Pixel& a, const Pixel& b) {
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) < 16;
    };
    const auto whole = draw(true);
    // Two empty pictures would be alike as well, so the red must be there first.
    EXPECT_GT(std::ranges::count(whole, Pixel{255, 0, 0, 255}), 50);
    EXPECT_TRUE(std::ranges::equal(draw(false), whole, alike));
}

TEST_F(SpriteTest, OutOfViewIsNotEvenRasterised) {
    // The sprite spans x 12 to 16, and the view ends at 10.
    Show("- {name: Far, position: [14, 0], SpriteRenderer: {sprite: square, size: 4}}");
    EXPECT_EQ(SpriteCache::Get().RasterCount(), 0);
}

TEST_F(SpriteTest, MemoryStaysLevelAndAFullAtlasRecoversWithinTheFrame) {
    Show(R"(
- {name: Big, SpriteRenderer: {size: 100}}
- {name: Small, SpriteRenderer: {size: 38}}
- {name: Steady, SpriteRenderer: {sprite: halves, size: 4}})");
    Atlas::Get().Clear();  // From now on it has its full size.
    const int generation = Atlas::Get().Generation();
    std::size_t settled = 0;
    for (int i = 0; i < 32; ++i) {
        const Color color{0, static_cast<float>(i + 1) / 32, 0};
        const std::string key = fmt::format("tile{}", i);
        AddArt(key, 380, fmt::format(R"(<circle cx="190" cy="190" r="190" fill="#{}"/>)", color.ToHex()));
        At<SpriteRenderer>("Small")->sprite = Assets::Get().Load<Sprite>(key);
        if (i < 6) At<SpriteRenderer>("Big")->sprite = Assets::Get().Load<Sprite>(key);
        Draw();
        // Neighbouring shades differ by 1/32, about 0.031, so a tile left over from the round
        // before would not pass at 0.005.
        ASSERT_THAT(ColorAt(8, 8), IsColor(color, 0.005f)) << i;
        ASSERT_THAT(ColorAt(-1, 0), IsColor(kRed)) << i;
        if (i == 2) settled = Graphics::Get().TextureBytes();
    }
    // A higher generation shows that the atlas started afresh during the loop, while the colours
    // held in each round.
    EXPECT_GT(Atlas::Get().Generation(), generation);
    EXPECT_LE(Graphics::Get().TextureBytes(), settled);
}

TEST_F(SpriteTest, FaultyArtIsRefusedByName) {
    AddContent("art/sizeless.svg", "<svg/>");
    // Borders of 6 on both sides would need 12 of a width of 10.
    AddArt("tight", 10, "", R"(data-border="6")");
    for (const std::string key : {"sizeless", "tight", "missing"}) {
        EXPECT_THAT([&] { Assets::Get().Load<Sprite>(key); }, ThrowsMessage<Error>(HasSubstr(key + ".svg")));
    }
}

}  // namespace
}  // namespace engine
