#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ink/budget.h"
#include "ink/call_stack.h"

namespace ink {

/// A finished line of the story.
struct Line {
    std::string text;
    std::vector<std::string> tags;
};

std::string_view TrimBlanks(std::string_view text);

/// What the story has written towards the present line, and ink's rules for glue and white space.
class OutputStream {
public:
    /// What has become of a line feed since it was written.
    enum class LineEnd { Open, Removed, Confirmed };

    explicit OutputStream(Budget& budget) : _budget(budget) {}

    void Clear();
    /// Whether anything was written or removed since this was last asked.
    bool TakeChange() { return std::exchange(_changed, false); }
    /// In pieces: a run of words, a run of blanks, a line feed, glue, a tag or the start of a string.
    std::uint32_t Size() const { return static_cast<std::uint32_t>(_pieces.size()); }

    /// Drops line feeds that would open the line or a function's output, follow another, or follow glue.
    void Write(std::string_view text, CallStack& stack);
    void WriteGlue();
    void WriteTag(std::string_view tag);
    /// Removes the white space at the end of a function's output.
    void TrimFunctionEnd(const Frame& function);

    /// What is written between these two becomes a string, and leaves the stream.
    void BeginString();
    std::string EndString();
    bool InString() const { return _openStrings > 0; }

    /// The piece of the line feed that the text ends in, or `kNone`.
    std::uint32_t FinalLineFeed() const;
    /// A line feed is confirmed by a word or a tag after it, and removed by glue or by the end of a function.
    LineEnd FateOf(std::uint32_t lineFeed) const;
    /// The first `size` pieces as a line: each run of blanks one space, and none at either end.
    void Render(std::uint32_t size, Line& line) const;

private:
    enum class Kind : std::uint8_t { Words, Blanks, LineFeed, Glue, Tag, StringStart };

    struct Piece {
        Kind kind;
        std::uint32_t offset;
        std::uint32_t length;

        bool IsText() const { return kind <= Kind::LineFeed; }
        bool IsWhiteSpace() const { return kind == Kind::Blanks || kind == Kind::LineFeed; }
    };

    std::string_view CharsOf(const Piece& piece) const { return {_chars.data() + piece.offset, piece.length}; }
    void NoteChange(std::size_t bytes = 0);
    void Append(Kind kind, std::string_view chars = {});
    void WritePiece(std::string_view text, CallStack& stack);
    /// The index just past the last piece of either kind, or 0.
    std::uint32_t After(Kind one, Kind other) const;
    template <class Predicate>
    void RemoveFrom(std::uint32_t first, Predicate remove);

    Budget& _budget;
    std::vector<Piece> _pieces;
    /// Only ever grows within a line, so that removing a piece moves no characters.
    std::string _chars;
    std::uint32_t _openStrings = 0;
    bool _changed = false;
};

}  // namespace ink
