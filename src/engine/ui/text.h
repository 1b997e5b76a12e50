#pragma once

#include <string>
#include <string_view>

#include "engine/assets/localized_string.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {

/// A rich text in a rect, with the fields of `TextStyle`. It is laid out when something is asked of it, so every answer
/// is up to date. It wraps at the rect's width and may overflow its height.
///
///     Text: {text: 进入游戏, size: 32, bold: true, align: Center, verticalAlign: Middle, color: night}
class Text : public Graphic, public TextStyle, public LayoutElement {
public:
    static constexpr int kAllVisible = TextLayout::kAllVisible;

    static void Describe(Schema<Text>& schema);

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    /// The rendered characters: letters, spaces, line feeds and sprites, but no tags.
    int CharacterCount() { return Layout().CharacterCount(); }

    /// How many characters of the text, tags included, come before this rendered character.
    int SourcePosition(int character) { return Layout().SourcePosition(character); }

    float PreferredWidth() { return Layout().PreferredWidth(); }
    float PreferredHeight() { return Layout().PreferredHeight(); }

    /// The id of the link at a point of the screen; empty when there is none.
    std::string LinkAt(Vec2 screenPoint);

    /// The layout at the rect's width.
    const TextLayout& Layout() { return LayoutAt(GetRect().Width()); }

    void Draw(DrawList& list, const Bounds& box, Color tint) override;

    /// Only this many rendered characters are shown, each where it stands in the whole text.
    int maxVisibleCharacters = kAllVisible;

private:
    float PreferredLength(Axis axis) override;
    float PreferredWidthWithin(float width) override;
    const TextLayout& LayoutAt(float width);

    std::string _text;
    TextLayout _layout;
};

/// Fills the text on its object from a string table: `LocalizedText: {entry: Quest/Target}`.
/// An entry with named variables shows nothing until each of them has been given a value.
class LocalizedText : public Component {
public:
    static void Describe(Schema<LocalizedText>& schema);

    /// Adds the variable if it is new.
    void SetVariable(const std::string& name, const std::string& value);

private:
    void Awake() override { Refresh(); }
    void Refresh();

    LocalizedString _entry;
    LocalizedString::Variables _variables;
};

}  // namespace engine
