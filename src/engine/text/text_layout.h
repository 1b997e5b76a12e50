#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/fonts.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_style.h"

namespace engine {

class DrawList;

/// A rich text (see rich_text.h), broken into rows at a width. It is in the units of its owner, and the same whatever
/// the window's size. A row ends where the voice would rest, after a comma or a full stop, when that costs no extra
/// row. A paragraph that opens with a quotation mark wraps under the first character after the mark.
///
/// Colour, the visible limit and the height of the box cost no new layout, so they are given where they are used.
/// A `box` is the rectangle in which the text is aligned, as wide as the layout; the text may overflow it.
/// `visible` is how many rendered characters are shown, from the first.
class TextLayout {
public:
    static constexpr int kAllVisible = std::numeric_limits<int>::max();

    /// How a text is drawn.
    struct Paint {
        Color color;  ///< Gives way to colour tags, except for its alpha.
        Color tint;   ///< Multiplies everything.
        int visible = kAllVisible;

        /// For text on a canvas: the scale of the list's transform while no object on the way is scaled. Glyphs are
        /// made to fit the pixels at that scale, and stretched by a tween. Without it they follow the distance.
        std::optional<float> restScale;
    };

    TextLayout() = default;
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    /// Call this before each use. It does nothing unless an argument has changed, and allocates only to grow.
    void Update(std::string_view text, const TextStyle& style, float width);

    /// The width at which no row has to wrap.
    float PreferredWidth() const { return _preferredWidth; }

    /// How far the widest row reaches at the present width: what a box that wraps this text needs to be no wider.
    float RowsWidth() const { return _rowsWidth; }

    /// The height at the present width. A line feed at the very end starts no row.
    float PreferredHeight() const { return _height; }

    /// The rendered characters: letters, spaces, line feeds and sprites, but no tags.
    int CharacterCount() const { return static_cast<int>(_cells.size()); }

    /// How many characters of the source, tags included, come before this rendered character.
    int SourcePosition(int character) const { return _cells.at(character).sourcePosition; }

    /// What a player can read, without tags and sprites.
    std::string PlainText(int visible = kAllVisible) const;

    /// Around the rows of visible characters; empty when there are none.
    Bounds VisibleBounds(const Bounds& box, int visible = kAllVisible) const;

    /// The id of the link at a point; empty when there is none. Good until the next `Update`.
    std::string_view LinkAt(Vec2 point, const Bounds& box, int visible = kAllVisible) const;

    void Draw(DrawList& list, const Bounds& box, const Paint& paint) const;

private:
    /// A character and its place, measured from the top left of the text.
    struct Cell : RichCharacter {
        std::optional<Glyph> glyph;  ///< Empty for a sprite, and for what leaves no mark.
        float width = 0;
        float inset = 0;  ///< From the left of the cell to its glyph.
        Vec2 pen;         ///< The left end of its baseline.
        float hang = 0;   ///< How much further in a row that starts with it begins: past an opening quotation mark.

        bool IsBlank() const { return !glyph && !sprite; }
    };

    /// The cells that fit into one row, and how far their marks reach.
    struct Row {
        std::size_t end = 0;
        float width = 0;
    };

    void ReadCells();
    Cell Measure(const RichCharacter& character) const;
    void FindBreaks();
    void FindHangs();
    void Arrange();
    Row PhraseRow(std::size_t begin);
    Row FillRow(std::size_t begin, std::size_t limit, float width, bool wrap);
    int RowsLeftInParagraph(std::size_t begin);
    bool IsRestBefore(std::size_t cell) const;

    std::span<const Cell> VisibleCells(int visible) const;
    Vec2 TopLeft(const Bounds& box) const;
    Bounds BoundsOf(const Cell& cell, Vec2 topLeft) const;
    void DrawSprite(DrawList& list, const Cell& cell, Vec2 middle, Color color) const;

    std::string _text;  ///< The links of the cells point into this.
    TextStyle _style;
    float _width = 0;

    std::vector<Cell> _cells;
    std::vector<unsigned> _codes;
    std::vector<char> _breaks;  ///< For each cell, whether a row may end after it.
    float _preferredWidth = 0;
    float _rowsWidth = 0;
    float _height = 0;
};

}  // namespace engine
