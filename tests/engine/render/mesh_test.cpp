/*
 * Checks the built-in shapes by their geometry, and mesh drawing by single pixels. The first test
 * needs no stage; the others load a scene, draw it and read colours back. A further LoadScene adds
 * to the objects already there, which the lighting test relies on for its wall and lights.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/stage.h"

namespace engine {
namespace {

using MeshTest = StageTest;

TEST(MeshShapeTest, ClosedShapesHaveNoHolesAndFaceOutward) {
    const std::pair<Mesh, float> shapesAndVolumes[] = {{Mesh::Box(), 1},
                                                       {Mesh::Wedge(), 0.5f},
                                                       {Mesh::Sphere(32), kPi / 6},
                                                       {Mesh::Frustum(32, 1), kPi / 4},
                                                       {Mesh::Frustum(32, 0), kPi / 12},
                                                       {Mesh::Torus(32, 0.2f), 0.065f}};
    for (const auto& [mesh, expected] : shapesAndVolumes) {
        float volume = 0;
        for (const Mesh::Face& face : mesh.Faces()) {
            const auto corners = mesh.CornersOf(face);
            const auto point = [&](std::size_t i) { return mesh.Points()[corners[i].point]; };
            EXPECT_EQ(std::ranges::count(corners, Mesh::kNoFace, &Mesh::Corner::neighbour), 0);
            for (std::size_t i = 2; i < corners.size(); ++i) {
                const float area = glm::length(glm::cross(point(i) - point(0), point(i - 1) - point(0))) / 2;
                // Each triangle forms a pyramid with the origin, and their signed sum is the
                // volume: a face turned inward subtracts its share. The tolerance leaves room for
                // flat sides standing in for round ones.
                volume += area * glm::dot(face.normal, point(0)) / 3;
            }
        }
        EXPECT_NEAR(volume, expected, expected * 0.03f);
    }
}

TEST_F(MeshTest, IsLitByAmbientSunAndLampUnlessUnlit) {
    Show(R"(
- {name: Sky, Light: {type: Ambient, color: "#0000FF", intensity: 0.5}}
- {name: Sun, rotation: [60, 0, 0], Light: {type: Directional, color: "#00FF00"}}
- {name: Lamp, position: [-5, 0, -3], Light: {color: "#FF0000", range: 100, spotAngle: 90}}
- {name: Wall, position: [0, 0, 0.5], MeshRenderer: {size: [20, 20, 1]}}
- {name: Unlit, position: [5, 5], MeshRenderer: {material: {_BaseColor: "#FF0000", lit: false}}}
- {name: Glowing, position: [5, -5], MeshRenderer: {material: {_BaseColor: black, _EmissionColor: "#00FF00"}}})");
    // The sun, tilted by 60 degrees, gives the wall cos 60 = 0.5 of its green. The lamp's cone of
    // 90 degrees is 3 wide to each side at distance 3, so a point 4 away lies outside.
    EXPECT_THAT(ColorAt(-5, 0), IsColor({0.71f, 0.5f, 0.43f}));
    EXPECT_THAT(ColorAt(-5, 4), IsColor({0, 0.5f, 0.43f})) << "outside the cone";
    EXPECT_THAT(ColorAt(5, 5), IsColor(kRed));
    EXPECT_THAT(ColorAt(5, -5), IsColor(kGreen));

    // What is sorted like a sprite is lit corner by corner instead, and must come out the same.
    const Color solid = ColorAt(-3.5f, 0);
    // The film lies just in front of the wall, and its alpha of 0.99 has it sorted while hardly
    // changing the colour.
    LoadScene(
        "- {name: Film, position: [-3.5, 0, -0.001], MeshRenderer: {shape: Quad, size: 0.2, color: [white, 0.99]}}");
    Draw();
    EXPECT_THAT(ColorAt(-3.5f, 0), IsColor(solid, 0.04f));
}

TEST_F(MeshTest, SolidsHideWhatIsBehindThemInPerspective) {
    LoadScene(R"(
- {name: Eye, position: [0, 0, -10], Camera: {fieldOfView: 90}}
- {name: Near, scale: [-1, 1, 1], MeshRenderer: {size: [4, 4, 1], material: {_BaseColor: "#FF0000", lit: false}}}
- {name: Far, position: [3, 0, 5], MeshRenderer: {shape: Sphere, size: 6, material: {_BaseColor: "#0000FF", lit: false}}}
- {name: Behind, position: [-3, 0, 2], SpriteRenderer: {sprite: square, size: [6, 1], sortingLayer: Foreground}}
- {name: Before, LineRenderer: {points: [[0, 1, -3], [0, 1, 3], [0, 9, 3]], widthMultiplier: 0.5, color: "#00FF00"}})");
    Draw();
    // With a field of 90 degrees, a length s at depth d covers 100 * s / d pixels. The box's
    // front, at depth 9.5, reaches 21 pixels from the middle, so it hides the sphere at 115 but
    // not at 130. Its mirrored scale must not turn it inside out.
    EXPECT_THAT(PixelAt(115, 100), IsColor(kRed));
    EXPECT_THAT(PixelAt(130, 100), IsColor(kBlue));
    EXPECT_THAT(PixelAt(90, 100), IsColor(kRed));
    EXPECT_THAT(PixelAt(70, 100), IsColor(kWhite));
    // The line starts in front of the box and goes on behind it: seen at 112, hidden at 118, and
    // seen again above the box's top edge at 121.
    EXPECT_THAT(PixelAt(100, 112), IsColor(kGreen));
    EXPECT_THAT(PixelAt(100, 118), IsColor(kRed));
    EXPECT_THAT(PixelAt(100, 140), IsColor(kGreen));
}

TEST_F(MeshTest, EdgesAreSmoothAgainstTheBackground) {
    Show(R"(
- {name: Backdrop, position: [0, 0, 9], SpriteRenderer: {sprite: square, size: 20, color: "#0000FF", sortingLayer: Background}}
- {name: Box, rotation: 5, MeshRenderer: {size: 10, material: {_BaseColor: "#FF0000", lit: false}}})");
    const auto isMixed = [](const Pixel& pixel) { return pixel[0] > 30 && pixel[2] > 30; };
    // Four sides of 100 pixels make about 400 edge pixels. Far fewer mixed ones mean jagged edges,
    // more mean blurred ones.
    EXPECT_THAT(std::ranges::count_if(picture.pixels, isMixed), testing::AllOf(testing::Gt(200), testing::Lt(420)));
}

TEST_F(MeshTest, EachHasItsOwnMaterialWhoseTextureScrollsAndRepeats) {
    Show(R"(
- {name: Top, position: [0, 5], MeshRenderer: &quad {shape: Quad, size: 8, material: {_BaseMap: halves, lit: false}}}
- {name: Bottom, position: [0, -5], MeshRenderer: *quad})");
    Material& material = At<MeshRenderer>("Bottom")->material;
    material.SetTextureScale("_BaseMap", {2, 1});
    material.SetTextureOffset("_BaseMap", {7.5f, 0});
    material.SetColor("_BaseColor", kWhite.Faded(0.5f));
    Draw();
    EXPECT_THAT(ColorAt(-3, 7), IsColor(kRed));
    EXPECT_THAT(ColorAt(3, 7), IsColor(kBlue));
    // At x = -3 the texture coordinate is 2 * 1/8 + 7.5 = 7.75, in the blue right half; at -1 it
    // is 8.25, in the red left half.
    for (const float x : {-3, 1}) EXPECT_THAT(ColorAt(x, -3), IsColor(kBlue * 0.5f));
    for (const float x : {-1, 3}) EXPECT_THAT(ColorAt(x, -3), IsColor(kRed * 0.5f));
    EXPECT_THROW(material.SetFloat("_Shine", 1), Error);
}

TEST_F(MeshTest, ManyMeshesShareAFewDrawCalls) {
    std::string objects = "- {name: Lamp, position: [0, 0, -2], Light: {}}\n";
    for (int i = 0; i < 150; ++i) {
        objects +=
            fmt::format("- {{name: M{}, position: [{}, {}], MeshRenderer: {{shape: Sphere, color: [white, {}]}}}}\n", i,
                        i % 15 - 7, i / 15 - 5, i % 7 ? 1 : 0.5);
    }
    Show(objects);
    EXPECT_LE(Graphics::Get().DrawCalls(), 5);
}

}  // namespace
}  // namespace engine
