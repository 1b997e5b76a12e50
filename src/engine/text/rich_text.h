#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/text/text_style.h"

// Rich text is UTF-8 with tags. A tag holds until its closing tag or the end of the text, and a closing tag with
// nothing to close is ignored. Anything else in angle brackets, a tag with a senseless value too, is shown as text.
//
//     <color=#RRGGBB>    or #RRGGBBAA; takes the place of the text's own colour, but not of its alpha
//     <alpha=#AA>
//     <b>
//     <size=18>          or 80%, 0.8em of the text's own size
//     <line-height=150%> from a row's baseline to the next; measured like a size
//     <mspace=1em>       every character is centred in a cell this wide
//     <align=left>       or center, right
//     <indent=40>        or 2em, or 25% of the width: what follows starts there, and so does each further row
//     <pos=200>          the same for the next character only
//     <link=ID>
//     <br>               a line feed
//     <sprite=3>         or <sprite=3 color=#RRGGBB>; the text's colour does not tint it
//     <literal>          shows everything up to </literal> as it stands

namespace engine {

/// Rich text that shows exactly `text`, whatever is in it. For words from outside, such as a nickname.
std::string Literal(std::string_view text);

/// A distance from the left edge of a text.
struct TextOffset {
    float units = 0;
    float fraction = 0;  ///< Of the text's width.

    float At(float width) const { return units + fraction * width; }
    bool operator==(const TextOffset&) const = default;
};

/// One rendered character, with all that the tags before it say.
struct RichCharacter {
    /// The code of a sprite: Unicode's stand-in for an object within a text.
    static constexpr char32_t kSpriteCode = 0xFFFC;

    char32_t code = 0;
    int sourcePosition = 0;  ///< Counted in characters.
    std::optional<std::size_t> sprite;
    std::optional<Color> color;
    float alpha = 1;
    bool bold = false;
    float size = 0;
    std::optional<float> lineHeight;
    std::optional<float> cellWidth;
    TextAlign align = TextAlign::Left;
    TextOffset indent;
    std::optional<TextOffset> tabStop;  ///< Where the pen skips to before this character.
    std::string_view link;
};

/// Reads a rich text character by character, without allocating. The text and the style must outlive it.
class RichTextReader {
public:
    RichTextReader(std::string_view text, const TextStyle& style) : _rest(text), _style(style) {}

    /// Empty at the end of the text.
    std::optional<RichCharacter> Next();

private:
    struct Tag {
        std::string_view name;
        std::string_view value;
        bool closing = false;
        std::size_t length = 0;
    };

    /// The values of the open tags of one kind. When too many are open, the newest replaces the one before it.
    template <class T>
    class Nesting {
    public:
        /// False for an opening tag without a value.
        bool Follow(const Tag& tag, const std::optional<T>& value) {
            if (tag.closing) {
                if (_depth > 0) --_depth;
            } else if (value) {
                if (_depth < _values.size()) ++_depth;
                _values[_depth - 1] = *value;
            }
            return tag.closing || value;
        }

        std::optional<T> Current() const { return _depth > 0 ? std::optional(_values[_depth - 1]) : std::nullopt; }

    private:
        static constexpr std::size_t kDeepest = 8;

        std::array<T, kDeepest> _values{};
        std::size_t _depth = 0;
    };

    std::optional<Tag> PeekTag() const;
    std::optional<RichCharacter> CharacterOf(const Tag& tag);
    bool Obey(const Tag& tag);
    bool ObeyTabStop(const Tag& tag);
    void Skip(const Tag& tag);
    RichCharacter Dress(char32_t code);
    float Size() const { return _size.Current().value_or(_style.size); }

    std::string_view _rest;
    const TextStyle& _style;
    int _position = 0;
    bool _literal = false;
    std::optional<TextOffset> _tabStop;
    Nesting<Color> _color;
    Nesting<float> _alpha;
    Nesting<bool> _bold;
    Nesting<float> _size;
    Nesting<float> _lineHeight;
    Nesting<float> _cellWidth;
    Nesting<TextAlign> _align;
    Nesting<TextOffset> _indent;
    Nesting<std::string_view> _link;
};

}  // namespace engine
