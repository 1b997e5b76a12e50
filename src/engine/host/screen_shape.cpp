/*
 * Derives the playing area and the first window size from fixed proportions.
 */
#include "engine/host/screen_shape.h"

namespace engine {
namespace {

// Height over width.
constexpr float kWidestShape = 16.0f / 9;
constexpr float kTallestShape = 21.0f / 9;

constexpr float kShareOfDisplay = 0.92f;

}  // namespace

// A 1600x900 window gives 506x900. The floor of 1 keeps an empty window from giving a zero size.
Size ScreenSizeIn(Size window) {
    const Size limit(RoundToInt(window.y / kWidestShape), RoundToInt(window.x * kTallestShape));
    return glm::max(glm::min(window, limit), Size(1));
}

// A 1920x1080 display gives 459x994.
Size FirstWindowSize(Size display) {
    const Vec2 room = Vec2(display) * kShareOfDisplay / Vec2(kDesignSize);
    return glm::round(Vec2(kDesignSize) * std::min({room.x, room.y, 1.0f}));
}

}  // namespace engine
