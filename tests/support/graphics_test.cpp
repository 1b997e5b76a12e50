/*
 * Fixture for tests that check drawn pixels. The constructor makes a GL context current, then
 * turns graphics on. Draw copies the frame into `picture`, which PixelAt reads, so a test draws
 * before it looks.
 */
#include "support/graphics_test.h"

#include <cstdlib>

#include "engine/host/window.h"
#include "engine/render/graphics.h"

namespace engine {

namespace {

MATCHER_P2(IsNearColor, expected, tolerance, "is about #" + expected.ToHex()) {
    const Color difference = arg - expected;
    // Alpha is not compared. A tolerance of 0.02 lets each channel be off by 5 of 255 steps.
    return std::max({std::abs(difference.r), std::abs(difference.g), std::abs(difference.b)}) <= tolerance;
}

}  // namespace

void UseOffscreenContext() {
    // Being static, the window is made on the first call and kept until the process ends.
    static const Window window = Window::Offscreen(EngineSettings().screenSize);
}

GraphicsTest::GraphicsTest() {
    UseOffscreenContext();
    settings.graphics = true;
}

void GraphicsTest::Draw() {
    engine->Draw();
    picture = Graphics::Get().ReadPixels();
}

Color GraphicsTest::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= picture.size.x || y >= picture.size.y) throw Error("({}, {}) is off the picture", x, y);
    // Rows are stored from the top: in a picture 100 high, y = 0 reads row 99.
    const Pixel& pixel = picture.At(x, picture.size.y - 1 - y);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f};
}

void GraphicsTest::SavePicture(std::string_view name) {
    Draw();
    if (const char* folder = std::getenv("QUORVEL_TEST_PICTURES")) {
        picture.SavePng(fmt::format("{}/{}.png", folder, name));
    }
}

testing::Matcher<Color> IsColor(Color expected, float tolerance) {
    return IsNearColor(expected, tolerance);
}

void PrintTo(const Color& color, std::ostream* out) {
    *out << '#' << color.ToHex() << " at alpha " << color.a;
}

}  // namespace engine
