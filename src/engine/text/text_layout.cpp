#include "engine/text/text_layout.h"

#include <algorithm>

#include <linebreak.h>

#include "engine/core/strings.h"
#include "engine/render/draw_list.h"
#include "engine/text/glyph_cache.h"

namespace engine {
namespace {

// In ems.
constexpr float kSpriteSide = 1.1f;
constexpr float kSpriteAdvance = 1.35f;           // The sprite, and a gap before the words that it marks.
constexpr float kOverrunTabGap = 0.25f;           // What is left of a tab stop that the pen has already passed.
constexpr float kMiddle = Fonts::kAscent - 0.5f;  // From the baseline up to the middle of a row.

/// A text that is given exactly its preferred width must not wrap over a rounding error.
constexpr float kFitTolerance = 0.01f;

/// Glyphs may be shown this much enlarged before finer ones are made: past the overshoot of a tween on a canvas, and
/// hardly at all in the world.
constexpr float kMostEnlargedOnCanvas = 1.5f;
constexpr float kMostEnlargedInWorld = 1.1f;
constexpr float kLeastPixelsPerEmInWorld = 12;

/// A row is not cut back to less than this share of its characters for the sake of a rest.
constexpr float kLeastPhrasedRow = 0.3f;

bool IsAmong(char32_t code, std::u32string_view codes) {
    return codes.find(code) != codes.npos;
}

bool IsSpace(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\u00A0' || code == U'\u3000';
}

/// Control characters, joiners, direction marks and variation selectors.
bool TakesNoRoom(char32_t code) {
    return (code < U' ' && code != U'\t') || (code >= 0x200B && code <= 0x200F) || (code >= 0xFE00 && code <= 0xFE0F) ||
           code == 0xFEFF;
}

/// The share of the spare room that goes before the text.
template <class Align>
float LeadingShare(Align align) {
    return static_cast<float>(align) / 2;
}

/// Doubles `least` until it serves for `wanted`, so that a changing scale needs only a few sizes of each glyph.
float StepFor(float wanted, float least, float mostEnlarged) {
    return least * std::exp2(std::ceil(std::log2(std::max(wanted / mostEnlarged / least, 1.0f))));
}

/// How many pixels of its glyphs go to one unit of a text.
float GlyphDensity(const DrawList& list, std::optional<float> restScale, float em) {
    const float shown = list.PixelsPerUnit();
    if (!restScale) return StepFor(shown * em, kLeastPixelsPerEmInWorld, kMostEnlargedInWorld) / em;
    return StepFor(shown, *restScale * list.GetView().PixelsPerUnit({}), kMostEnlargedOnCanvas);
}

}  // namespace

void TextLayout::Update(std::string_view text, const TextStyle& style, float width) {
    const bool sameCells = text == _text && style == _style;
    if (sameCells && width == _width) return;

    _width = width;
    if (!sameCells) {
        _text = text;
        _style = style;
        ReadCells();
        FindBreaks();
        FindHangs();
    }
    Arrange();
}

void TextLayout::ReadCells() {
    _cells.clear();
    RichTextReader reader(_text, _style);
    while (const std::optional<RichCharacter> character = reader.Next()) _cells.push_back(Measure(*character));
}

TextLayout::Cell TextLayout::Measure(const RichCharacter& character) const {
    Cell cell{character};
    if (TakesNoRoom(cell.code)) return cell;

    float advance = kSpriteAdvance;
    if (!cell.sprite) {
        Fonts& fonts = Fonts::Get();
        const Glyph glyph = fonts.Find(cell.code == U'\t' ? U' ' : cell.code, cell.bold);
        advance = fonts.Advance(glyph);
        if (!IsSpace(cell.code)) cell.glyph = glyph;
    }
    cell.width = cell.cellWidth.value_or(advance * cell.size);
    cell.inset = (cell.width - advance * cell.size) / 2;
    return cell;
}

void TextLayout::FindBreaks() {
    [[maybe_unused]] static const bool prepared = (init_linebreak(), true);

    // A code that is no character at all could be taken for the end of the text.
    _codes.clear();
    for (const Cell& cell : _cells) {
        _codes.push_back(cell.glyph && cell.glyph->IsMissing() ? RichCharacter::kSpriteCode : cell.code);
    }
    _breaks.resize(_codes.size());
    set_linebreaks_utf32(_codes.data(), _codes.size(), "zh", _breaks.data());
}

// A paragraph here is also what follows an indent tag, such as a message after its sender's name. Only a paragraph
// that is a quotation hangs: one that closes its quotation early and goes on in narration wraps as narration does.
void TextLayout::FindHangs() {
    const auto opensParagraph = [this](std::size_t cell) {
        return cell == 0 || _cells[cell - 1].code == U'\n' || _cells[cell - 1].indent != _cells[cell].indent;
    };
    for (std::size_t begin = 0; begin < _cells.size();) {
        std::size_t end = begin + 1;
        while (end < _cells.size() && !opensParagraph(end)) ++end;

        std::size_t last = end;
        while (last > begin && IsAmong(_cells[last - 1].code, U"\n 。，！？…—")) --last;
        const Cell& first = _cells[begin];
        const bool quoted =
            IsAmong(first.code, U"“「『‘") && last > begin + 1 && IsAmong(_cells[last - 1].code, U"”」』’");
        const float hang = quoted ? first.width + _style.letterSpacing * first.size : 0;
        for (std::size_t cell = begin + 1; cell < end; ++cell) _cells[cell].hang = hang;
        begin = end;
    }
}

void TextLayout::Arrange() {
    // Offsets in percent count for nothing here, or a box that fits itself to its text would never come to rest.
    _preferredWidth = 0;
    for (Row row; row.end < _cells.size();) {
        row = FillRow(row.end, _cells.size(), 0, false);
        _preferredWidth = std::max(_preferredWidth, row.width);
    }

    _height = 0;
    _rowsWidth = 0;
    std::optional<float> fixedBaseline;
    for (std::size_t begin = 0; begin < _cells.size();) {
        const Row row = PhraseRow(begin);
        _rowsWidth = std::max(_rowsWidth, row.width);
        const std::span<Cell> cells = std::span(_cells).subspan(begin, row.end - begin);

        // The line feed after a row of small print, being outside its tags, must not make the row tall.
        const std::span<Cell> sized = cells.first(cells.size() - (cells.size() > 1 && cells.back().code == U'\n'));
        const float size = std::ranges::max_element(sized, {}, &Cell::size)->size;
        const float halfHeight = size * _style.lineSpacing / 2;
        const float baseline = fixedBaseline.value_or(_height + halfHeight + kMiddle * size);
        const float shift = (_width - row.width) * LeadingShare(sized.back().align);
        for (Cell& cell : cells) cell.pen = {cell.pen.x + shift, -baseline};

        _height = std::max(_height, baseline - kMiddle * size + halfHeight);
        fixedBaseline = cells.back().lineHeight;
        if (fixedBaseline) *fixedBaseline += baseline;
        begin = row.end;
    }
}

// Chinese has no spaces, so a row that is simply filled mostly ends inside a word, and may leave one character over.
TextLayout::Row TextLayout::PhraseRow(std::size_t begin) {
    const Row full = FillRow(begin, _cells.size(), _width, _style.wrap);
    const int rowsLeft = RowsLeftInParagraph(full.end);
    if (rowsLeft == 0) return full;

    // The last end of a sentence that will do, or else the last comma.
    std::optional<std::size_t> chosen;
    for (std::size_t rest = full.end; rest - begin >= kLeastPhrasedRow * (full.end - begin); --rest) {
        if (!IsRestBefore(rest)) continue;
        if (RowsLeftInParagraph(rest) > rowsLeft) break;
        const bool endsSentence = _cells[rest - 1].code != U'，';
        if (!chosen || endsSentence) chosen = rest;
        if (endsSentence) break;
    }

    // Counting rows has moved the cells after the rest.
    return FillRow(begin, chosen.value_or(_cells.size()), _width, _style.wrap);
}

int TextLayout::RowsLeftInParagraph(std::size_t begin) {
    int rows = 0;
    for (; begin < _cells.size() && _cells[begin - 1].code != U'\n'; ++rows) {
        begin = FillRow(begin, _cells.size(), _width, _style.wrap).end;
    }
    return rows;
}

bool TextLayout::IsRestBefore(std::size_t cell) const {
    std::size_t mark = cell - 1;
    if (_cells[cell].code == U'“' && IsAmong(_cells[mark].code, U"：”")) return true;
    if (_breaks[mark] != LINEBREAK_ALLOWBREAK) return false;

    while (mark > 0 && IsAmong(_cells[mark].code, U"”）」》")) --mark;
    return IsAmong(_cells[mark].code, U"，。；？！…—");
}

TextLayout::Row TextLayout::FillRow(std::size_t begin, std::size_t limit, float width, bool wrap) {
    Row row{begin};
    std::optional<Row> lastBreak;
    float pen = _cells[begin].indent.At(width) + _cells[begin].hang;

    while (row.end < limit) {
        Cell& cell = _cells[row.end];
        if (cell.tabStop) {
            const float stop = cell.tabStop->At(width);
            pen = pen > stop ? pen + kOverrunTabGap * cell.size : stop;
        }
        cell.pen.x = pen;

        // Spaces may hang over the edge. A word that is longer than the row is cut where it has to be.
        if (!cell.IsBlank()) {
            if (wrap && row.end > begin && pen + cell.width > width + kFitTolerance) return lastBreak.value_or(row);
            row.width = pen + cell.width;
        }
        if (cell.width > 0) pen += cell.width + _style.letterSpacing * cell.size;

        const bool mayBreak = _breaks[row.end++] == LINEBREAK_ALLOWBREAK;
        if (cell.code == U'\n') break;
        if (mayBreak) lastBreak = row;
    }
    return row;
}

std::string TextLayout::PlainText(int visible) const {
    std::string plain;
    for (const Cell& cell : VisibleCells(visible)) {
        if (!cell.sprite) AppendCharacter(plain, cell.code);
    }
    return plain;
}

Bounds TextLayout::VisibleBounds(const Bounds& box, int visible) const {
    const Vec2 topLeft = TopLeft(box);
    std::optional<Bounds> all;
    for (const Cell& cell : VisibleCells(visible)) {
        if (cell.IsBlank()) continue;
        const Bounds one = BoundsOf(cell, topLeft);
        all = all ? Bounds{glm::min(all->min, one.min), glm::max(all->max, one.max)} : one;
    }
    return all.value_or(Bounds{topLeft, topLeft});
}

std::string_view TextLayout::LinkAt(Vec2 point, const Bounds& box, int visible) const {
    const Vec2 topLeft = TopLeft(box);
    for (const Cell& cell : VisibleCells(visible)) {
        Bounds reach = BoundsOf(cell, topLeft);
        reach.max.x += _style.letterSpacing * cell.size;
        if (!cell.link.empty() && reach.Contains(point)) return cell.link;
    }
    return {};
}

void TextLayout::Draw(DrawList& list, const Bounds& box, const Paint& paint) const {
    const float density = GlyphDensity(list, paint.restScale, _style.size);
    const Hinting hinting = paint.restScale ? Hinting::On : Hinting::Off;
    if (!std::isfinite(density) || density <= 0) return;

    // The corner is put on a pixel and each glyph whole pixels from it, so that a moving text keeps its spacing.
    const Vec2 topLeft = hinting == Hinting::On ? list.SnapToPixel(TopLeft(box)) : TopLeft(box);
    for (const Cell& cell : VisibleCells(paint.visible)) {
        const Bounds room = BoundsOf(cell, topLeft);
        if (cell.IsBlank() || !list.Sees(room)) continue;

        const Color own = cell.color ? cell.color->Faded(paint.color.a) : paint.color;
        const Color color = own.Faded(cell.alpha) * paint.tint;
        if (cell.sprite) {
            DrawSprite(list, cell, room.Center(), color);
            continue;
        }
        const Vec2 offset = cell.pen + Vec2(cell.inset, 0);
        const Vec2 pen = topLeft + (hinting == Hinting::On ? glm::round(offset * density) / density : offset);
        const auto& [region, ems] = GlyphCache::Get().Image(*cell.glyph, cell.size * density, hinting);
        list.AddQuad({pen + ems.min * cell.size, pen + ems.max * cell.size}, region, color);
    }
}

void TextLayout::DrawSprite(DrawList& list, const Cell& cell, Vec2 middle, Color color) const {
    if (*cell.sprite >= _style.sprites.size()) return;
    const Sprite& sprite = *_style.sprites[*cell.sprite];
    const Vec2 size = sprite.size * (kSpriteSide * cell.size / std::max(sprite.size.x, sprite.size.y));
    middle.x -= (kSpriteAdvance - kSpriteSide) * cell.size / 2;
    list.AddSprite(sprite, Bounds::Around(middle, size), color);
}

std::span<const TextLayout::Cell> TextLayout::VisibleCells(int visible) const {
    return std::span(_cells).first(std::clamp(visible, 0, CharacterCount()));
}

Vec2 TextLayout::TopLeft(const Bounds& box) const {
    return {box.min.x, box.max.y - (box.Extent().y - _height) * LeadingShare(_style.verticalAlign)};
}

Bounds TextLayout::BoundsOf(const Cell& cell, Vec2 topLeft) const {
    const Vec2 middle = topLeft + cell.pen + Vec2(cell.width / 2, kMiddle * cell.size);
    return Bounds::Around(middle, {cell.width, cell.size * _style.lineSpacing});
}

}  // namespace engine
