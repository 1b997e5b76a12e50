/*
 * Answers drawing, measuring and link queries from one stored layout, which LayoutAt brings up to
 * date for the text, style and width asked for. Because that layout is shared, a reference to it
 * may show different contents after a call with another width. The localised component resolves
 * its entry and passes the result to SetText.
 */
#include "engine/ui/text.h"

namespace engine {
namespace {

/// Keeps rounding in the size of a fitted rect from wrapping the last character.
constexpr float kWidthSlack = 0.05f;

}  // namespace

void Text::Describe(Schema<Text>& schema) {
    schema.Extends<Graphic>()
        .Extends<TextStyle>()
        .Field("text", &Text::SetText)
        .Field("maxVisibleCharacters", &Text::maxVisibleCharacters);
}

void Text::SetText(std::string_view text) {
    // Setting the same text again costs no new layout of the rect.
    if (text == _text) return;
    _text = text;
    GetRect().InvalidateLayout();
}

std::string Text::LinkAt(Vec2 screenPoint) {
    Rect& rect = GetRect();
    return std::string(Layout().LinkAt(rect.ScreenToLocal(screenPoint), rect.LocalBounds(), maxVisibleCharacters));
}

void Text::Draw(DrawList& list, const Bounds& box, Color tint) {
    // A colour tag replaces the text's own colour, but not the renderer's.
    const TextLayout::Paint paint{.color = color.WithAlpha(1),
                                  .tint = rendererColor.WithAlpha(tint.a),
                                  .visible = maxVisibleCharacters,
                                  .restScale = GetRect().ScaleFactor()};
    LayoutAt(GetRect().PresentSize().x).Draw(list, box, paint);
}

float Text::PreferredLength(Axis axis) {
    const TextLayout& layout = LayoutAt(GetRect().PresentSize().x);
    return axis == kAxisX ? layout.PreferredWidth() + kWidthSlack : layout.PreferredHeight();
}

// Text that fits keeps its preferred width. Otherwise it is laid out at `width` and shrunk to its
// rows: within 100, rows of 80 give 80.05, while rows of 99.98 are capped at 100.
float Text::PreferredWidthWithin(float width) {
    if (PreferredLength(kAxisX) <= width) return PreferredLength(kAxisX);
    return std::min(LayoutAt(width).RowsWidth() + kWidthSlack, width);
}

const TextLayout& Text::LayoutAt(float width) {
    _layout.Update(_text, *this, width);
    return _layout;
}

void LocalizedText::Describe(Schema<LocalizedText>& schema) {
    schema.Needs<Text>().Required("entry", &LocalizedText::_entry);
}

// The whole entry is resolved again on each call, so the text appears with the call that supplies
// the last missing variable.
void LocalizedText::SetVariable(const std::string& name, const std::string& value) {
    _variables[name] = value;
    Refresh();
}

void LocalizedText::Refresh() {
    Get<Text>()->SetText(_entry.LacksVariable(_variables) ? "" : _entry.ResolveNamed(_variables));
}

}  // namespace engine
