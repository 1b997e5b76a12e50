#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace drive {

/// One line of a script, from which a command takes its words in turn. Each way of taking one throws, saying what
/// was expected, when the next word is not of that kind.
class Words {
public:
    /// Double quotes hold words together, a backslash in them keeps the next character, and # starts a comment.
    explicit Words(std::string_view line);

    bool IsEmpty() const { return _words.empty(); }
    bool NextIsNumber() const;

    /// Takes the next word if it is this one, without quotes.
    bool Accept(std::string_view keyword);

    /// Takes the sign off the next word if that starts with it, outside quotes.
    bool AcceptPrefix(char sign);

    std::string Text(std::string_view what);
    int Integer(std::string_view what);
    float Number(std::string_view what);
    engine::Vec2 Point();
    float Seconds();
    float SecondsOr(float otherwise) { return IsEmpty() ? otherwise : Seconds(); }

    /// Takes all that stands before the keyword, and the keyword.
    Words Before(std::string_view keyword);

    void ExpectEnd() const;

private:
    struct Word {
        std::string text;
        bool quoted;
    };

    [[noreturn]] void Fail(std::string_view expected) const;

    std::deque<Word> _words;
};

}  // namespace drive
