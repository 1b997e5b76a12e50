/*
 * Splits a line into bracketed codes and the text between them with one PCRE2 pattern. CodeFinder
 * holds the compiled pattern and the last match, and Parse walks the line with it, dropping the
 * front after each code. The finder's results are views into the text last searched, which must
 * outlive them.
 */
#include "game/story/perform_code_parser.h"

#include <memory>

// PCRE2 needs the width before its header is included. With 8, plain names such as pcre2_match
// stand for the functions that work on bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "engine/core/error.h"

namespace Quorvel {
namespace {

// A name is made of letters of any script, digits, connectors such as "_", and marks.
constexpr std::string_view kCodePattern = R"(\[([\p{L}\p{Nd}\p{Pc}\p{Mn}]+)\s*(?:=\s*([^\]]+))?\])";
// The values are the pattern's capture numbers, so their order must follow its parentheses. "[flow
// = win]" gives the name "flow" and the value "win".
enum Group { kWholeCode, kName, kValue };

/// Finds one code after another.
class CodeFinder {
public:
    CodeFinder() {
        int error = 0;
        PCRE2_SIZE place = 0;
        // PCRE2_MATCH_INVALID_UTF lets a line with broken UTF-8 be searched, where the match would
        // otherwise fail with an error.
        _pattern.reset(pcre2_compile(Units(kCodePattern), kCodePattern.size(),
                                     PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF, &error, &place, nullptr));
        if (!_pattern) throw engine::Error("the pattern for codes has fault {} at {}", error, place);
        _match.reset(pcre2_match_data_create_from_pattern(_pattern.get(), nullptr));
    }

    bool FindIn(std::string_view text) {
        _text = text;
        // A match gives a positive count, while no match and errors are negative. Both of those
        // end the search.
        return pcre2_match(_pattern.get(), Units(text), text.size(), 0, 0, _match.get(), nullptr) > 0;
    }

    // Offsets are stored as pairs of start and end, so those of group 2 are at 4 and 5.
    std::size_t Begin(Group group) const { return pcre2_get_ovector_pointer(_match.get())[2 * group]; }
    std::size_t End(Group group) const { return pcre2_get_ovector_pointer(_match.get())[2 * group + 1]; }

    std::string_view Text(Group group) const {
        // A code without a value, such as "[hide]", leaves the value's group unset.
        if (Begin(group) == PCRE2_UNSET) return {};
        return _text.substr(Begin(group), End(group) - Begin(group));
    }

private:
    static PCRE2_SPTR Units(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.data()); }

    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> _pattern{nullptr, pcre2_code_free};
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> _match{nullptr, pcre2_match_data_free};
    std::string_view _text;
};

}  // namespace

std::vector<PerformCodeCommand> PerformCodeParser::Parse(std::string_view line) {
    static CodeFinder code;

    // Cuts the line and hands each piece that is kept to `keep`. Gives the number of pieces.
    const auto cut = [](std::string_view rest, const auto& keep) {
        std::size_t count = 0;
        const auto take = [&](std::string_view command, std::string_view value) {
            ++count;
            keep(command, value);
        };
        while (code.FindIn(rest)) {
            // "Hi [me]you" gives the text "Hi ", the code "me" and the text "you". A code at the
            // very start has no text before it, and no empty piece is made.
            if (code.Begin(kWholeCode) > 0) take(PerformCodeCommand::kContent, rest.substr(0, code.Begin(kWholeCode)));
            take(code.Text(kName), code.Text(kValue));
            // The next search starts at the new front, so its offsets again count from the start
            // of `rest`.
            rest.remove_prefix(code.End(kWholeCode));
        }
        if (!rest.empty()) take(PerformCodeCommand::kContent, rest);
        return count;
    };

    // Counting first lets the result be made at its size, once.
    std::vector<PerformCodeCommand> pieces;
    pieces.reserve(cut(line, [](std::string_view, std::string_view) {}));
    cut(line, [&pieces](std::string_view command, std::string_view value) {
        pieces.push_back({std::string(command), std::string(value)});
    });
    return pieces;
}

std::string PerformCodeParser::TextOf(const std::vector<PerformCodeCommand>& pieces) {
    std::string text;
    for (const PerformCodeCommand& piece : pieces) {
        if (piece.IsContent()) text += piece.Value;
    }
    return text;
}

}  // namespace Quorvel
