#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"

// What a player could see and press at this moment, for tools and tests that play the game.
// Positions are screen pixels from the bottom left. Lists run from the back to the front.

namespace engine {

/// A text that the player can read at this moment.
struct VisibleText {
    Ref<Object> object;
    std::string text;  ///< Without tags, and as far as it is revealed.
    Bounds bounds;     ///< The part of the screen that it covers.
};

/// Something that the player can press at this moment.
struct Pressable {
    Ref<Object> object;
    Vec2 point;  ///< Where a press reaches it.
};

/// Leaves out texts that are empty, transparent, masked away, off the screen or on a switched-off canvas.
std::vector<VisibleText> VisibleTexts();

/// Every object that listens to pointers and that a press can reach, except controls that are not interactable.
std::vector<Pressable> Pressables();

/// The object that would hear a press here. Empty if there is none, or if it is a control that is not interactable.
Ref<Object> PressableAt(Vec2 point);

/// A point of `object` at which a press is heard by it, by something inside it or by the control that it is a part of,
/// such as the button of a label. None while it is hidden, covered or not interactable.
std::optional<Vec2> PressPoint(const Object& object);

}  // namespace engine
