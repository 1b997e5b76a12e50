#pragma once

#include <string_view>

#include "engine/render/bitmap.h"
#include "support/engine_test.h"

namespace engine {

/// An `EngineTest` that can draw, on a context that needs no display.
class GraphicsTest : public EngineTest {
protected:
    GraphicsTest();

    /// Draws the present state, and reads it into `picture`.
    void Draw();

    /// The colour of a pixel of `picture`, counted from the bottom left like all screen positions.
    Color PixelAt(int x, int y) const;

    /// Draws, and writes NAME.png into the folder that QUORVEL_TEST_PICTURES names, if it is set.
    void SavePicture(std::string_view name);

    Bitmap picture;
};

/// Makes a GL context current for the rest of the process, for any fixture that sets `EngineSettings::graphics`.
void UseOffscreenContext();

/// Matches a colour whose red, green and blue are each within `tolerance` of these.
testing::Matcher<Color> IsColor(Color expected, float tolerance = 0.02f);

void PrintTo(const Color& color, std::ostream* out);

}  // namespace engine
