#pragma once

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace engine {

/// The part of the window that the game fills. Screen positions are its pixels, counted from the bottom left.
class Screen : public Service<Screen> {
public:
    explicit Screen(Size pixels) { Resize(pixels); }

    void Resize(Size pixels) {
        size = pixels;
        safeArea = {{0, 0}, pixels};
    }

    Size size;
    Bounds safeArea;  ///< What no notch or system bar covers.
    float dpi = 0;    ///< 0 when the display does not tell.

    /// The picture is drawn at this fraction of `size` and stretched. Screen positions do not change with it.
    float renderScale = 1;
    int targetFrameRate = 60;
};

}  // namespace engine
