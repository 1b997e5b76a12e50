/*
 * Draws one sky twice, with stars as squares and as single triangles, and compares the light in
 * the two pictures. Sky restarts the engine for each picture, and the fixed seed and the missing
 * twinkle keep the stars alike, so that the shape and its sprite are what differs.
 */
#include "engine/render/graphics.h"
#include "game/game_test.h"
#include "support/graphics_test.h"

namespace Quorvel {
namespace {

class StarFieldTest : public GameTest {
protected:
    // A fixture is constructed before its SetUp runs, so the settings are in place by then.
    StarFieldTest() {
        UseOffscreenContext();
        settings.graphics = true;
        settings.screenSize = {240, 240};
    }

    /// The sky straight overhead, with a thousand stars of two to four pixels drawn in this way.
    Bitmap Sky(std::string_view sprite, bool triangles) {
        QuitAndRestart();
        LoadScene(fmt::format(R"(
- {{name: Eye, rotation: [-90, 0, 0], Camera: {{fieldOfView: 70, clearColor: black}}}}
- name: Stars
  StarField:
    sprite: {}
    triangles: {}
    seed: 5
    count: 1000
    size: [5, 10]
    colors: [[0, white], [1, white]]
    clearness: [[0, 1], [90, 1]]
    twinkle: 0)",
                              sprite, triangles));
        engine->Draw();
        return Graphics::Get().ReadPixels();
    }
};

TEST_F(StarFieldTest, AStarDrawnAsOneTriangleLooksAsItDoesOnASquare) {
    const Bitmap squares = Sky("observation/star", false);
    const Bitmap triangles = Sky("observation/star_core", true);

    // Block by block, as a star may fall a little differently on the pixels.
    constexpr int kBlock = 8;
    // 240 pixels divide into 30 whole blocks each way, so the inner loops stay within the picture.
    double squareLight = 0;
    double triangleLight = 0;
    int litBlocks = 0;
    for (int top = 0; top < squares.size.y; top += kBlock) {
        for (int left = 0; left < squares.size.x; left += kBlock) {
            int square = 0;
            int triangle = 0;
            for (int y = top; y < top + kBlock; ++y) {
                for (int x = left; x < left + kBlock; ++x) {
                    // One channel is enough, since the stars are white on black.
                    square += squares.At(x, y)[0];
                    triangle += triangles.At(x, y)[0];
                }
            }
            // A block with a light of 800 may differ by 160. The fixed 60 leaves room in nearly
            // dark blocks.
            ASSERT_NEAR(square, triangle, 60 + square / 8) << "at " << left << ", " << top;
            litBlocks += square > 255;
            squareLight += square;
            triangleLight += triangle;
        }
    }
    // Two black pictures would agree block by block, so enough blocks must be lit for the
    // comparison to mean anything.
    EXPECT_GT(litBlocks, 40);
    EXPECT_NEAR(triangleLight / squareLight, 1, 0.04);
}

}  // namespace
}  // namespace Quorvel
