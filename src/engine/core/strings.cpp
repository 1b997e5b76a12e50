/*
 * Parses, trims, splits and formats text, and converts between UTF-8 and code points. Trim,
 * TrimEnd and Split return views into the caller's text, which must outlive them. Malformed
 * numbers come back as nullopt and malformed UTF-8 as U+FFFD, while a bad format string throws an
 * Error.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/error.h"

namespace engine {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes no leading plus. "+-5" keeps its plus and so fails, rather than passing as
    // -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Refuses trailing characters, as in "12px", and the "inf" and "nan" that from_chars accepts
    // for floats.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::string FormatPacked(std::string_view format, fmt::format_args arguments) {
    try {
        return fmt::vformat(format, arguments);
    } catch (const fmt::format_error& error) {
        throw Error("cannot fill \"{}\": {}", format, error.what());
    }
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return TrimEnd(text, characters);
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
    // When nothing is left to keep, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    // Empty parts are kept: "a,,b" gives three, and an empty text gives one.
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        parts.push_back(text.substr(0, end));
    }
    parts.push_back(text);
    return parts;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

// The text must not be empty. At least one byte is removed per call, so loops over it end.
char32_t PopCharacter(std::string_view& text) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);

    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte, which cannot start a character.
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text and is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return isSurrogate || character > 0x10FFFF ? kReplacement : character;
}

void AppendCharacter(std::string& text, char32_t character) {
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // The cast below keeps the low byte: for U+20AC two bytes follow, 0xFF80 >> 2 ends in 0xE0,
    // and the bytes are E2 82 AC.
    const int lead = following == 0 ? 0 : 0xFF80 >> following;
    text += static_cast<char>(lead | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

int CountCharacters(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) PopCharacter(text);
    return count;
}

}  // namespace engine
