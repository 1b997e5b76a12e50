#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace engine {

std::string FormatPacked(std::string_view format, fmt::format_args arguments);

/// Fills the "{0}", "{1}"... of a format that comes from content. Throws when it does not fit the arguments.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    return FormatPacked(format, fmt::make_format_args(arguments...));
}

inline constexpr std::string_view kWhiteSpace = " \t\r\n";

std::string_view Trim(std::string_view text, std::string_view characters = kWhiteSpace);
std::string_view TrimEnd(std::string_view text, std::string_view characters = kWhiteSpace);

/// Empty parts are kept, so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// A finite decimal number, which may have a sign and white space around it.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// Takes the first character off a non-empty UTF-8 text. A malformed byte gives U+FFFD.
char32_t PopCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);
int CountCharacters(std::string_view text);

}  // namespace engine
