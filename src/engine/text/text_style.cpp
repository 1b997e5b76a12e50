/*
 * Binds the style's fields to their keys in content, for components that extend this schema, such
 * as WorldText; a new field must be listed here too.
 */
#include "engine/text/text_style.h"

namespace engine {

void TextStyle::Describe(Schema<TextStyle>& schema) {
    schema.Field("size", &TextStyle::size)
        .Field("bold", &TextStyle::bold)
        .Field("align", &TextStyle::align)
        .Field("verticalAlign", &TextStyle::verticalAlign)
        .Field("lineSpacing", &TextStyle::lineSpacing)
        .Field("letterSpacing", &TextStyle::letterSpacing)
        .Field("wrap", &TextStyle::wrap)
        .Field("sprites", &TextStyle::sprites);
}

}  // namespace engine
