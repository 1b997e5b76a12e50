#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set wherever its tags do not say otherwise. A component that shows text derives from this and extends
/// its schema, so that content gives these fields beside the text:
///
///     text: "<sprite=0>第一次回声"
///     size: 32
///     align: Center
///     sprites: [icons/quest_main, icons/quest_side]
struct TextStyle {
    static void Describe(Schema<TextStyle>& schema);

    float size = 28;  ///< The width of a Chinese character.
    bool bold = false;
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    float lineSpacing = 1.45f;  ///< The height of a row, in sizes. The characters stand in its middle.
    float letterSpacing = 0;    ///< Extra room between characters, in sizes.
    bool wrap = true;
    std::vector<Asset<Sprite>> sprites;  ///< What `<sprite=0>`, `<sprite=1>`... show.

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
