#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_style.h"

namespace engine {

/// Rich text that stands in the world, in the xy plane of its object and centred on it unless told. Its sizes are in
/// world units, and it is read from the side of negative z.
///
///     WorldText: {text: 今夜，也有信号传来, size: 0.4, width: 6, color: pale}
class WorldText final : public Renderer, public TextStyle {
public:
    static void Describe(Schema<WorldText>& schema);

    WorldText() : TextStyle{.size = 1, .align = TextAlign::Center, .verticalAlign = VerticalAlign::Middle} {}

    void Draw(DrawList& list) override;

    std::string text;
    float width = 12;  ///< Where its rows wrap.

private:
    TextLayout _layout;
};

}  // namespace engine
