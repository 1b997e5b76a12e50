/*
 * Gathers the text of a line as typed pieces over one character buffer, and applies the rules for
 * line feeds, blanks and glue as text arrives. `Write` splits its text, and `WritePiece` looks
 * back through the pieces to decide what becomes of each part. Glue and the end of a function take
 * white space back out, and a string is cut off the end of the pieces again when it closes.
 * `Render` joins the pieces that are left and closes up the blanks.
 */
#include "ink/output_stream.h"

#include <algorithm>
#include <functional>

#include "ink/error.h"

namespace ink {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kWhiteSpace = " \t\n";
constexpr std::string_view kLineFeed = "\n";
constexpr std::size_t kNowhere = std::string_view::npos;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

/// Closes up each run of blanks to one space, or to nothing at the start or end of a line.
void CollapseBlanks(std::string& text) {
    // Works in place: a space is written only where at least one blank was skipped, so `kept`
    // never overtakes the reading. Starting `last` as a line feed drops blanks at the very start,
    // and those at the end are never written. " a \t b " becomes "a b".
    std::size_t kept = 0;
    char last = '\n';
    bool afterBlanks = false;
    for (const char c : text) {
        if (IsBlank(c)) {
            afterBlanks = true;
            continue;
        }
        if (afterBlanks && last != '\n' && c != '\n') text[kept++] = ' ';
        text[kept++] = last = c;
        afterBlanks = false;
    }
    text.resize(kept);
}

}  // namespace

// The result is a view into the caller's characters. Line feeds are not blanks and stay.
std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == kNowhere) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

void OutputStream::Clear() {
    _pieces.clear();
    _chars.clear();
    _openStrings = 0;
}

void OutputStream::Write(std::string_view text, CallStack& stack) {
    NoteChange(text.size());
    if (text.size() <= 1 || text.find('\n') == kNowhere) return WritePiece(text, stack);

    // Line feeds around the words, as in a string that a function wrote, become one piece on each side.
    const auto writeAny = [&](std::string_view part) {
        if (!part.empty()) WritePiece(part, stack);
    };
    // For " \n\n Hi\n\n" the pieces are " ", a line feed, " Hi" and a line feed. Line feeds
    // between words stay inside the one piece of words.
    const std::size_t firstWord = text.find_first_not_of(kWhiteSpace);
    // Without a word, `firstWord` is `npos` and the search starts at the end, so the whole run of
    // line feeds is handled here.
    if (const std::size_t last = text.rfind('\n', firstWord); last != kNowhere) {
        writeAny(text.substr(0, text.find('\n')));
        writeAny(kLineFeed);
        text.remove_prefix(last + 1);
    }
    const std::size_t tail = text.find('\n', text.find_last_not_of(kWhiteSpace));
    writeAny(text.substr(0, tail));
    if (tail != kNowhere) {
        writeAny(kLineFeed);
        writeAny(text.substr(text.rfind('\n') + 1));
    }
}

void OutputStream::WritePiece(std::string_view text, CallStack& stack) {
    // Blanks are stored without touching glue or the start of a function, so both still act on
    // what follows.
    if (std::ranges::all_of(text, IsBlank)) return Append(Kind::Blanks, text);

    // Words use up the glue before them, so glue that is still found has had no words since. A
    // string start found first hides the glue outside the string.
    const std::uint32_t afterMark = After(Kind::Glue, Kind::StringStart);
    const bool glued = afterMark > 0 && _pieces[afterMark - 1].kind == Kind::Glue;
    // A string that the function itself began is not the start of the function's output.
    const std::uint32_t functionStart = stack.Top().outputStart;
    const bool opensFunction = functionStart != kNone && (glued || afterMark <= functionStart);

    if (text == kLineFeed) {
        const bool wanted = !glued && !opensFunction && FinalLineFeed() == kNone;
        if (wanted && std::ranges::any_of(_pieces, &Piece::IsText)) Append(Kind::LineFeed, text);
        return;
    }
    if (glued) {
        // The search stops at the innermost string start, so glue outside an open string goes on
        // waiting.
        RemoveFrom(After(Kind::StringStart, Kind::StringStart), [](const Piece& p) { return p.kind == Kind::Glue; });
    }
    if (opensFunction) stack.NoteWordWritten();
    Append(Kind::Words, text);
}

void OutputStream::WriteGlue() {
    NoteChange();
    const auto trailing = _pieces.begin() + After(Kind::Words, Kind::StringStart);
    // Removal begins at the first line feed after the last words, and blanks before it stay: "a",
    // " ", line feed, glue, "b" renders as "a b". Without a line feed nothing is removed.
    const auto lineFeed = std::ranges::find(trailing, _pieces.end(), Kind::LineFeed, &Piece::kind);
    RemoveFrom(static_cast<std::uint32_t>(lineFeed - _pieces.begin()), std::mem_fn(&Piece::IsText));
    Append(Kind::Glue);
}

void OutputStream::WriteTag(std::string_view tag) {
    NoteChange(tag.size());
    Append(Kind::Tag, tag);
}

void OutputStream::TrimFunctionEnd(const Frame& function) {
    NoteChange();
    // The output may have shrunk since the function began, so its start is held to the present
    // size; otherwise `RemoveFrom` would begin past the end.
    const std::uint32_t start = function.outputStart == kNone ? 0 : std::min(function.outputStart, Size());
    RemoveFrom(std::max(start, After(Kind::Words, Kind::Words)), std::mem_fn(&Piece::IsWhiteSpace));
}

void OutputStream::BeginString() {
    NoteChange();
    Append(Kind::StringStart);
    ++_openStrings;
}

std::string OutputStream::EndString() {
    if (!InString()) throw Error("a string ends that never began");
    NoteChange();
    // While a string is open its start piece is there, because `RemoveFrom` is never asked to take
    // one out, so `first` is at least 1. Glue and tags inside the string are dropped with it.
    const std::uint32_t first = After(Kind::StringStart, Kind::StringStart);
    std::string text;
    for (const Piece& piece : std::span(_pieces).subspan(first)) {
        if (piece.IsText()) text += CharsOf(piece);
    }
    _pieces.resize(first - 1);
    --_openStrings;
    return text;
}

std::uint32_t OutputStream::FinalLineFeed() const {
    // Looks past blanks, glue and tags, so a line feed still counts as final with these behind it.
    for (std::uint32_t i = Size(); i-- > 0;) {
        const Kind kind = _pieces[i].kind;
        if (kind == Kind::LineFeed) return i;
        if (kind == Kind::Words || kind == Kind::StringStart) break;
    }
    return kNone;
}

OutputStream::LineEnd OutputStream::FateOf(std::uint32_t lineFeed) const {
    if (lineFeed >= Size() || _pieces[lineFeed].kind != Kind::LineFeed) return LineEnd::Removed;
    // `After` gives an index one past the piece. With the line feed at 1, a last word at 0 gives 1
    // and leaves it open, and a word at 2 gives 3 and confirms it.
    return After(Kind::Words, Kind::Tag) > lineFeed ? LineEnd::Confirmed : LineEnd::Open;
}

void OutputStream::Render(std::uint32_t size, Line& line) const {
    line.text.clear();
    line.tags.clear();
    for (const Piece& piece : std::span(_pieces).first(size)) {
        if (piece.IsText()) line.text += CharsOf(piece);
        if (piece.kind == Kind::Tag) line.tags.emplace_back(CharsOf(piece));
    }
    CollapseBlanks(line.text);
}

/// Any change may search the pieces from end to end.
void OutputStream::NoteChange(std::size_t bytes) {
    _budget.SpendOnText(bytes);
    _budget.SpendOnScanning(Size());
    _changed = true;
}

void OutputStream::Append(Kind kind, std::string_view chars) {
    // The offset is the buffer's length before the characters are added, so this must come first.
    _pieces.push_back({kind, static_cast<std::uint32_t>(_chars.size()), static_cast<std::uint32_t>(chars.size())});
    _chars += chars;
}

std::uint32_t OutputStream::After(Kind one, Kind other) const {
    std::uint32_t end = Size();
    while (end > 0 && _pieces[end - 1].kind != one && _pieces[end - 1].kind != other) --end;
    return end;
}

template <class Predicate>
void OutputStream::RemoveFrom(std::uint32_t first, Predicate remove) {
    _pieces.erase(std::remove_if(_pieces.begin() + first, _pieces.end(), remove), _pieces.end());
}

}  // namespace ink
