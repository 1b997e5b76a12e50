#pragma once

#include <functional>

#include "engine/render/graphics.h"
#include "support/graphics_test.h"

namespace engine {

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};

/// A screen of 200 by 200 pixels, with an overlay that the test paints and a few pictures of pure colours.
class StageTest : public GraphicsTest, Overlay {
protected:
    StageTest() {
        settings.screenSize = {200, 200};
        AddArt("halves", 64,
               R"(<rect width="32" height="64" fill="#F00"/><rect x="32" width="32" height="32" fill="#00F"/>)");
        AddArt("square", 64, R"(<rect width="64" height="64" fill="#FFF"/>)");
    }

    void SetUp() override {
        GraphicsTest::SetUp();
        Graphics::Get().overlay = this;
    }

    void AddArt(std::string_view key, int side, std::string_view shapes, std::string_view attributes = "") {
        AddContent(fmt::format("art/{}.svg", key),
                   fmt::format(R"(<svg width="{0}" height="{0}" {1}>{2}</svg>)", side, attributes, shapes));
    }

    /// Loads objects before an orthographic camera that shows -10..10 each way, ten pixels to the unit, and draws.
    void Show(std::string_view objects) {
        LoadScene("- {name: Eye, position: [0, 0, -10], Camera: {orthographic: true, orthographicSize: 10}}\n" +
                  std::string(objects));
        Draw();
    }

    /// The colour that this camera shows at a place in the world.
    Color ColorAt(float x, float y) const { return PixelAt(FloorToInt(100 + x * 10), FloorToInt(100 + y * 10)); }

    std::function<void(DrawList&, const Camera*)> paint;

private:
    void DrawOverlay(DrawList& list, const Camera* camera) override {
        if (paint) paint(list, camera);
    }
};

}  // namespace engine
