/*
 * Reads marked-up text one character at a time. Next looks for a tag at the front of `_rest`: a
 * tag may stand for a character, change the style of what follows, or be refused and read as plain
 * text. Dress gives each character the style of the moment. `_position` counts the characters of
 * the source, tags included, so each result can be traced back to where it was written.
 */
#include "engine/text/rich_text.h"

#include <utility>

#include "engine/core/strings.h"

namespace engine {
namespace {

/// No length in a tag makes sense beyond this, in any unit.
constexpr float kLargestNumber = 2000;

std::optional<TextOffset> ParseOffset(std::string_view text, float em) {
    // Trimming takes any mix of these characters, so "3me" gets this far and is refused by the
    // unit checks below.
    const std::string_view digits = TrimEnd(text, "%em");
    const std::string_view unit = text.substr(digits.size());
    const std::optional<float> number = ParseFloat(digits);
    // The limit is on the number as written, before its unit counts: "2000em" passes.
    if (!number || *number < 0 || *number > kLargestNumber) return std::nullopt;

    if (unit.empty()) return TextOffset{.units = *number};
    if (unit == "em") return TextOffset{.units = *number * em};
    if (unit == "%") return TextOffset{.fraction = *number / 100};
    return std::nullopt;
}

/// A length whose percentages are of the em.
std::optional<float> ParseLength(std::string_view text, float em) {
    const std::optional<TextOffset> offset = ParseOffset(text, em);
    return offset ? std::optional(offset->At(em)) : std::nullopt;
}

std::optional<float> ParseAlpha(std::string_view text) {
    // The sizeof counts the terminating zero, which makes up for the '#': the text must be three
    // bytes long, like "#80".
    if (text.size() != sizeof "AA" || !text.starts_with('#')) return std::nullopt;
    // Borrows the colour parser by putting black in front: "#80" becomes "#00000080", whose alpha
    // is 128/255, about 0.5.
    const std::optional<Color> color = Color::FromHex(std::string("#000000").append(text.substr(1)));
    return color ? std::optional(color->a) : std::nullopt;
}

std::optional<TextAlign> ParseAlign(std::string_view text) {
    if (text == "left") return TextAlign::Left;
    if (text == "center") return TextAlign::Center;
    if (text == "right") return TextAlign::Right;
    return std::nullopt;
}

/// What stands before and after the first `separator`; all and nothing when there is none.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, std::string_view separator) {
    const std::size_t at = text.find(separator);
    if (at == text.npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + separator.size())};
}

}  // namespace

std::string Literal(std::string_view text) {
    // Guarding each bracket by itself leaves the text no way to spell the closing tag.
    std::string guarded;
    // Single bytes will do, as no part of a longer UTF-8 sequence equals a bracket.
    for (const char byte : text) {
        if (byte == '<') {
            guarded += "<literal><</literal>";
        } else {
            guarded += byte;
        }
    }
    return guarded;
}

// Tags that only change the style are consumed in the loop, so one call may pass several of them
// before it returns a character.
std::optional<RichCharacter> RichTextReader::Next() {
    while (const std::optional<Tag> tag = PeekTag()) {
        const std::optional<RichCharacter> character = CharacterOf(*tag);
        // A refused tag is not skipped. Its bracket is popped below as an ordinary character, and
        // the rest of it follows in later calls.
        if (!character && !Obey(*tag)) break;
        // The character was dressed before this, so its source position is the start of its tag.
        Skip(*tag);
        if (character) return character;
    }
    if (_rest.empty()) return std::nullopt;

    const RichCharacter character = Dress(PopCharacter(_rest));
    ++_position;
    return character;
}

std::optional<RichTextReader::Tag> RichTextReader::PeekTag() const {
    // Inside a literal, nothing but its closing tag counts as a tag.
    if (!_rest.starts_with(_literal ? "</literal>" : "<")) return std::nullopt;
    // If another opening bracket comes before the closing one, the first bracket is plain text and
    // the later one gets its own chance.
    const std::size_t end = _rest.find_first_of("<>", 1);
    if (end == _rest.npos || _rest[end] != '>') return std::nullopt;

    const std::string_view inside = _rest.substr(1, end - 1);
    if (inside.starts_with('/')) return Tag{.name = inside.substr(1), .closing = true, .length = end + 1};
    const auto [name, value] = Cut(inside, "=");
    return Tag{.name = name, .value = Trim(value, "\""), .length = end + 1};
}

// Gives the character that a tag stands for, or nothing, in which case Obey has its turn with the
// tag.
std::optional<RichCharacter> RichTextReader::CharacterOf(const Tag& tag) {
    if (tag.closing) return std::nullopt;
    if (tag.name == "br") return Dress(U'\n');
    if (tag.name != "sprite") return std::nullopt;

    // A value of "3 color=#FF0000" splits into sprite 3 and a red tint. Without a colour the tint
    // is white.
    const auto [number, hex] = Cut(tag.value, " color=");
    const std::optional<int> index = ParseInt(number);
    const std::optional<Color> tint = hex.empty() ? kWhite : Color::FromHex(hex);
    if (!index || *index < 0 || !tint) return std::nullopt;

    // Dressed only once the tag has proved valid, because Dress uses up the pending tab stop.
    RichCharacter character = Dress(RichCharacter::kSpriteCode);
    character.sprite = *index;
    character.color = tint;
    return character;
}

// False means that the tag is unknown or its value unusable, and Next then shows it as text.
bool RichTextReader::Obey(const Tag& tag) {
    if (tag.name == "color") return _color.Follow(tag, Color::FromHex(tag.value));
    if (tag.name == "alpha") return _alpha.Follow(tag, ParseAlpha(tag.value));
    if (tag.name == "b") return _bold.Follow(tag, true);
    // Percentages and ems refer to the base style's size, so nested size tags do not compound: 50%
    // within 50% is still half the base.
    if (tag.name == "size") return _size.Follow(tag, ParseLength(tag.value, _style.size));
    if (tag.name == "line-height") return _lineHeight.Follow(tag, ParseLength(tag.value, _style.size));
    // Here the em is the size now in force, the one that Dress gives to characters.
    if (tag.name == "mspace") return _cellWidth.Follow(tag, ParseLength(tag.value, Size()));
    if (tag.name == "align") return _align.Follow(tag, ParseAlign(tag.value));
    if (tag.name == "link") return _link.Follow(tag, tag.value);
    // An indent is also a tab stop for the next character. ObeyTabStop has to run first, as it
    // sets the `_tabStop` that the indent then takes.
    if (tag.name == "indent") return ObeyTabStop(tag) && _indent.Follow(tag, _tabStop);
    if (tag.name == "pos") return ObeyTabStop(tag);
    if (tag.name != "literal") return false;
    _literal = !tag.closing;
    return true;
}

bool RichTextReader::ObeyTabStop(const Tag& tag) {
    const std::optional<TextOffset> offset = ParseOffset(tag.value, Size());
    // An opening tag with a bad offset is refused and leaves an earlier tab stop alone.
    if (!offset && !tag.closing) return false;
    _tabStop = offset;
    return true;
}

void RichTextReader::Skip(const Tag& tag) {
    // Counts characters, not bytes, to stay in step with Next, which adds one for each character
    // popped.
    _position += CountCharacters(_rest.substr(0, tag.length));
    _rest.remove_prefix(tag.length);
}

// Changes state as well: the exchange below clears the tab stop, so only the first character after
// a tab stop carries it.
RichCharacter RichTextReader::Dress(char32_t code) {
    return {.code = code,
            .sourcePosition = _position,
            .color = _color.Current(),
            .alpha = _alpha.Current().value_or(1),
            .bold = _bold.Current().value_or(_style.bold),
            .size = Size(),
            .lineHeight = _lineHeight.Current(),
            .cellWidth = _cellWidth.Current(),
            .align = _align.Current().value_or(_style.align),
            .indent = _indent.Current().value_or(TextOffset()),
            .tabStop = std::exchange(_tabStop, std::nullopt),
            .link = _link.Current().value_or("")};
}

}  // namespace engine
