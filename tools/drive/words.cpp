/*
 * Splits a script line into words once, in the constructor, then hands them out from the front of
 * a queue. Each word remembers whether it began with a quote, and keywords, signs and numbers
 * match only words that did not, while Text takes either kind. The checks look at the front word
 * before it is removed, so Fail can still name it in the error.
 */
#include "drive/words.h"

#include "engine/core/error.h"
#include "engine/core/strings.h"

namespace drive {

using namespace engine;

namespace {

// Quotes may open and close within a word: `a"b c"d` gives `ab cd`. The caller's view moves past
// what was read.
std::string PopWord(std::string_view& line) {
    std::string word;
    bool inQuotes = false;
    for (; !line.empty() && (inQuotes || kWhiteSpace.find(line[0]) == kWhiteSpace.npos); line.remove_prefix(1)) {
        if (line[0] == '"') {
            inQuotes = !inQuotes;
            continue;
        }
        if (inQuotes && line[0] == '\\' && line.size() > 1) line.remove_prefix(1);
        word += line[0];
    }
    if (inQuotes) throw Error("a quote is not closed");
    return word;
}

}  // namespace

Words::Words(std::string_view line) {
    // A # counts only where a word would start, so `a#b` stays one word, while `a #b` ends after
    // `a`.
    for (line = Trim(line); !line.empty() && line[0] != '#'; line = Trim(line)) {
        const bool quoted = line[0] == '"';
        _words.push_back({PopWord(line), quoted});
    }
}

bool Words::NextIsNumber() const {
    return !IsEmpty() && !_words[0].quoted && ParseFloat(_words[0].text);
}

bool Words::Accept(std::string_view keyword) {
    if (IsEmpty() || _words[0].quoted || _words[0].text != keyword) return false;
    _words.pop_front();
    return true;
}

bool Words::AcceptPrefix(char sign) {
    if (IsEmpty() || _words[0].quoted || !_words[0].text.starts_with(sign)) return false;
    _words[0].text.erase(0, 1);
    return true;
}

std::string Words::Text(std::string_view what) {
    // Empty text is refused too, such as `""`, or a lone sign that AcceptPrefix has taken off.
    if (IsEmpty() || _words[0].text.empty()) Fail(what);
    std::string text = std::move(_words[0].text);
    _words.pop_front();
    return text;
}

int Words::Integer(std::string_view what) {
    if (!NextIsNumber() || !ParseInt(_words[0].text)) Fail(what);
    return *ParseInt(Text(what));
}

float Words::Number(std::string_view what) {
    if (!NextIsNumber()) Fail(what);
    return *ParseFloat(Text(what));
}

Vec2 Words::Point() {
    const float x = Number("an x position");
    return {x, Number("a y position")};
}

float Words::Seconds() {
    const float seconds = Number("a number of seconds");
    if (seconds < 0) throw Error("a time cannot be negative");
    return seconds;
}

Words Words::Before(std::string_view keyword) {
    Words before("");
    // With `or`, the words `a or b` return `a` and leave `b` here. A quoted "or" is moved like
    // other words.
    while (!Accept(keyword)) {
        if (IsEmpty()) Fail(fmt::format("\"{}\"", keyword));
        before._words.push_back(std::move(_words[0]));
        _words.pop_front();
    }
    return before;
}

void Words::ExpectEnd() const {
    if (!IsEmpty()) Fail("the end of the line");
}

void Words::Fail(std::string_view expected) const {
    if (IsEmpty()) throw Error("expected {}", expected);
    throw Error("expected {}, not \"{}\"", expected, _words[0].text);
}

}  // namespace drive
