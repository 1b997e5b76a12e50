/*
 * Lays out and draws a text about its object's origin.
 */
#include "engine/text/world_text.h"

namespace engine {

void WorldText::Describe(Schema<WorldText>& schema) {
    schema.Extends<Renderer>().Extends<TextStyle>().Field("text", &WorldText::text).Field("width", &WorldText::width);
}

void WorldText::Draw(DrawList& list) {
    _layout.Update(text, *this, width);
    // The box has no height, so Middle sets a text 2 high from 1 down to -1.
    _layout.Draw(list, Bounds::Around({}, {width, 0}), {.color = color});
}

}  // namespace engine
