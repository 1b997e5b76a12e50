#pragma once

#include "engine/core/math.h"

namespace engine {

/// The screen that the interface is laid out for.
inline constexpr Size kDesignSize{720, 1560};

/// The most of a window that is shaped between 9:16 and 9:21.
Size ScreenSizeIn(Size window);

/// The design size, shrunk if need be to leave room for a title bar on such a display.
Size FirstWindowSize(Size display);

}  // namespace engine
