/*
 * Draws tile maps on a black screen and reads the pixels back to check solidity, colour and
 * coverage. ShowMap loads one map of nine cells in a chosen style, and a test that changes it must
 * call Draw again before the picture shows the change. The last two tests load their own maps, to
 * count quads and to see a bad row refused.
 */
#include "engine/render/tile_map.h"

#include "engine/render/stage.h"

namespace engine {
namespace {

class TileMapTest : public StageTest {
protected:
    // Rows are listed from the top, so the last one is row 0 and spans x -8..4, y -6..-2.
    void ShowMap(std::string_view style) {
        Show(fmt::format(R"(
- name: Map
  position: [-8, -6]
  TileMap: {{style: {}, cellSize: 4, fill: "#FF0000", rim: "#FF00FF", rows: ["##", "####", "###"]}})",
                         style));
    }

    long CoveredPixels() const {
        return std::ranges::count_if(picture.pixels, [](const Pixel& pixel) { return pixel[0] > 100; });
    }
};

TEST_F(TileMapTest, AWallCoversItsCellsWithAnEdgeAndRoundCorners) {
    ShowMap("Wall");
    const auto map = At<TileMap>("Map");
    EXPECT_TRUE(map->IsSolid(3, 1));
    EXPECT_FALSE(map->IsSolid(2, 2) || map->IsSolid(3, 0) || map->IsSolid(-1, 0) || map->IsSolid(0, 3));
    // Nine cells of 40 by 40 pixels make 14,400; the slack leaves room for the rounded corners.
    EXPECT_NEAR(CoveredPixels(), 9 * 40 * 40, 300);
    EXPECT_THAT(ColorAt(-4, 0), IsColor(kRed));
    EXPECT_GT(ColorAt(-2, 0).b, 0.1f) << "struts cross in the middle of a cell";
    EXPECT_GT(ColorAt(-7.95f, 0).b, 0.8f);
    EXPECT_THAT(ColorAt(-7.9f, 5.85f), IsColor(kBlack));
}

TEST_F(TileMapTest, ACloudFadesAsOneShapeWithoutSeams) {
    ShowMap("Cloud");
    EXPECT_GT(ColorAt(-6, 6.5f).r, 0.9f) << "puffs bulge beyond the cells";

    // The shift takes cell borders off the pixel grid. Pieces blended twice over each other would
    // give 0.75 red there, not 0.5.
    ObjectAt("Map").position += Vec3(0.033f, 0.071f, 0);
    At<TileMap>("Map")->color.a = 0.5f;
    Draw();
    for (float x = -6; x < 2; x += 0.1f) {
        for (float y = -4; y < 0; y += 0.1f) ASSERT_THAT(ColorAt(x, y), IsColor(kRed * 0.5f)) << x << ", " << y;
    }
}

TEST_F(TileMapTest, DissolvesInPatchesFromWholeToGone) {
    ShowMap("Cloud");
    const auto whole = static_cast<double>(CoveredPixels());
    const auto leftAt = [&](float offset) {
        At<TileMap>("Map")->material.SetFloat("_AlphaOffset", offset);
        Draw();
        return static_cast<double>(CoveredPixels()) / whole;
    };
    EXPECT_NEAR(leftAt(-0.01f), 1, 0.01);
    EXPECT_NEAR(leftAt(-0.55f), 0.5, 0.25);
    EXPECT_EQ(leftAt(-1), 0);
}

TEST_F(TileMapTest, OnlyThePartInViewIsDrawn) {
    std::string rows;
    for (int y = 0; y < 200; ++y) rows += fmt::format("'{}', ", std::string(200, y % 2 ? '#' : '.'));
    Show(fmt::format("- {{name: Map, TileMap: {{rows: [{}]}}}}", rows));

    DrawList list;
    list.Begin(View::Flat({20, 20}, {200, 200}));
    // The limit of 1,024 quads is far below the map's 40,000 cells.
    At<TileMap>("Map")->Draw(list);
    EXPECT_THAT(list.Vertices().size() / 4, testing::AllOf(testing::Ge(20u * 20), testing::Le(32u * 32)));
}

TEST_F(TileMapTest, AnUnknownCharacterIsRefused) {
    // The message counts rows from the top and from one, unlike IsSolid.
    EXPECT_THAT([&] { LoadScene("- {name: Map, TileMap: {rows: ['##', '#x']}}"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("row 2")));
}

}  // namespace
}  // namespace engine
