#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quorvel {

/// One piece of a story line: a bracketed code, or a run of text.
struct PerformCodeCommand {
    static constexpr std::string_view kContent = "content";

    bool IsContent() const { return Command == kContent; }
    bool operator==(const PerformCodeCommand&) const = default;

    std::string Command;  ///< The code's name, or `kContent`.
    std::string Value;    ///< The code's value, if it has one, or the text.
};

/// Cuts story lines at their codes, "[name]" and "[name=value]". What a code means is up to whoever reads the line.
class PerformCodeParser {
public:
    /// The pieces in order. Whatever is not a code is text, and nothing is trimmed.
    static std::vector<PerformCodeCommand> Parse(std::string_view line);

    /// The line without its codes.
    static std::string TextOf(const std::vector<PerformCodeCommand>& pieces);
};

}  // namespace Quorvel
