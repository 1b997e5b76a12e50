/*
 * Pins down how tagged text is broken into rows, measured, aligned, mapped back to its source and
 * searched for links. Lay fills a box whose top is at y = 0, with rows going down into negative y,
 * and the tests then ask the layout about it. With characters 10 wide, the expected numbers can be
 * counted by hand. Most cases are tables of a text and its outcome, and the last test feeds in
 * random fragments.
 */
#include "engine/text/text_layout.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// Chinese characters are 10 wide here, and rows 20 high.
class TextLayoutTest : public EngineTest {
protected:
    void Lay(std::string_view text, float width = 1000) {
        box = {{0, -100}, {width, 0}};
        layout.Update(text, style, width);
    }

    Bounds Extent(int visible = TextLayout::kAllVisible) const { return layout.VisibleBounds(box, visible); }

    /// The text of each row, found by typing the characters and watching the text grow downward.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int shown = 1; shown <= layout.CharacterCount(); ++shown) {
            // The bounds of no characters must lie above those of the first one, since that opens
            // the first row; otherwise back() would be called on an empty vector. A line break
            // belongs to the row that it ends.
            if (Extent(shown).min.y < Extent(shown - 1).min.y) rows.emplace_back();
            rows.back() += layout.PlainText(shown).substr(layout.PlainText(shown - 1).size());
        }
        return rows;
    }

    TextStyle style{.size = 10, .lineSpacing = 2};
    TextLayout layout;
    Bounds box;
};

// The width of 40 holds four Chinese characters. In the second case 。 may not begin a row, so 四
// moves down with it, while spaces may hang past the edge. A run of digits too long for a row is
// cut where the row is full.
TEST_F(TextLayoutTest, BreaksRowsByTheRulesOfChinese) {
    const struct {
        const char* text;
        std::vector<std::string> rows;
    } cases[] = {
        {"一二三四五", {"一二三四", "五"}},
        {"一二三四。五", {"一二三", "四。五"}},
        {"一二三四<b>！</b>”", {"一二三", "四！”"}},
        {"一二三“四”", {"一二三", "“四”"}},
        {"一二三……", {"一二", "三……"}},
        {"一二三——四", {"一二三", "——四"}},
        {"一二三 radio", {"一二三 ", "radio"}},
        {"一二三四  五", {"一二三四  ", "五"}},
        {"00000000000", {"0000000", "0000"}},
        {"一<br>二\n三", {"一\n", "二\n", "三"}},
    };
    for (const auto& [text, rows] : cases) {
        Lay(text, 40);
        EXPECT_THAT(Rows(), ElementsAreArray(rows)) << text;
    }

    // Even without any width a row takes one character, so the breaking moves on. With wrap off
    // the width no longer matters.
    Lay("一二", 0);
    EXPECT_THAT(Rows(), ElementsAre("一", "二"));
    style.wrap = false;
    Lay("一二", 0);
    EXPECT_THAT(Rows(), ElementsAre("一二"));
}

TEST_F(TextLayoutTest, AQuotedParagraphWrapsUnderTheFirstCharacterAfterItsMark) {
    // Every character but a sender's name is a link, so that a point finds where the marks of a row begin.
    const auto linked = [](std::string_view text) {
        std::string source;
        while (!text.empty()) {
            std::string character;
            AppendCharacter(character, PopCharacter(text));
            source += character == "\n" ? character : fmt::format("<link=x>{}</link>", character);
        }
        return source;
    };
    // Tries the middle of a row, 20 high, from left to right in steps of 1 and gives the first x
    // that hits a link, or -1 if none does.
    const auto rowStart = [this](int row) {
        for (float x = 0; x < box.max.x; x += 1) {
            if (!layout.LinkAt({x + 0.5f, -20.0f * row - 10}, box).empty()) return x;
        }
        return -1.0f;
    };
    // In the first case the opening row holds “一二三. The next rows start at 10 and have room for
    // three: ” may not stand alone at the start, so they are 四五 and 六”. The indent stays while
    // quotations fill the paragraph, but not if it begins or goes on outside them, and a line
    // break ends it.
    const struct {
        std::string text;
        float width;
        std::vector<float> starts;
    } cases[] = {
        {linked("“一二三四五六”"), 40, {0, 10, 10}},
        {linked("「一二三四五六」"), 40, {0, 10, 10}},
        {linked("一二三四五六七八"), 40, {0, 0}},
        {linked("“一”二三四五六七"), 40, {0, 0, 0}},
        {linked("“一二”“三四五六”。"), 40, {0, 10, 10, 10}},
        {linked("一“二三四五六七八”"), 40, {0, 0, 0}},
        {linked("“一二”\n三四五六七"), 40, {0, 0, 0}},
        {"卫星<indent=20>" + linked("“一二三四五六”"), 60, {20, 30, 30}},
    };
    for (const auto& [text, width, starts] : cases) {
        Lay(text, width);
        std::vector<float> found;
        for (int row = 0; row < static_cast<int>(Rows().size()); ++row) found.push_back(rowStart(row));
        EXPECT_THAT(found, ElementsAreArray(starts)) << text;
    }
}

TEST_F(TextLayoutTest, EndsARowAtARestWhenThatCostsNoRow) {
    // Eight characters fit. The first text has nine and needs two rows anyway, so it may break
    // after ，. With twelve characters, a break after the third would leave nine and cost a third
    // row, so the row is filled instead. 。 is preferred to a later ， if the rest still fits. A
    // first row of two characters, as in 一，, is too short to be worth it.
    const struct {
        const char* text;
        std::vector<std::string> rows;
    } cases[] = {
        {"一二，三四五六七。", {"一二，", "三四五六七。"}},
        {"一，二，三四五六七。", {"一，二，", "三四五六七。"}},
        {"一二。三，四五六七", {"一二。", "三，四五六七"}},
        {"一二。三，四五六七八九十", {"一二。三，", "四五六七八九十"}},
        {"“一二。”三四五六", {"“一二。”", "三四五六"}},
        {"一二：“三四五六”", {"一二：", "“三四五六”"}},
        {"“一二”“三四五六”", {"“一二”", "“三四五六”"}},
        {"一二，三四五六七。\n八九十百千万亿", {"一二，", "三四五六七。\n", "八九十百千万亿"}},
        {"一二，三四五六七八九十百", {"一二，三四五六七", "八九十百"}},
        {"一，二三四五六七八", {"一，二三四五六七", "八"}},
        {"一“二”三四五六七八", {"一“二”三四五六", "七八"}},
        {"一二，三四", {"一二，三四"}},
    };
    for (const auto& [text, rows] : cases) {
        Lay(text, 80);
        EXPECT_THAT(Rows(), ElementsAreArray(rows)) << text;
        EXPECT_LE(Extent().max.x, 80) << text;
    }
}

TEST_F(TextLayoutTest, MeasuresWhatItsTagsAskFor) {
    // The preferred width is that of the text without wrapping, while right and height are
    // measured in a box 100 wide.
    const struct {
        const char* text;
        float preferredWidth, right, height;
    } cases[] = {
        {"", 0, 0, 0},
        {"一二\n", 20, 20, 20},
        {"一<br><br>二三", 20, 20, 60},
        {"一二三四五六七八九十百", 110, 100, 40},
        {"<size=20>一</size>二", 30, 30, 40},
        {"<size=50%>一</size>\n二", 10, 10, 30},
        {"<line-height=170%>一\n<line-height=120%>二\n三", 10, 10, 20 + 17 + 12},
        {"<mspace=1.5em>[ 1]", 60, 60, 20},
        {"一<pos=70>二", 80, 80, 20},
        {"一<indent=40>二</indent>\n三四五六七八九十", 80, 80, 40},
        {"一<indent=25%>二三四五六七八九十百千万亿兆京", 162.5f, 95, 60},
        {"一二三<indent=25%>四", 42.5f, 42.5f, 20},
        {"<align=right>一", 10, 100, 20},
    };
    for (const auto& [text, preferredWidth, right, height] : cases) {
        Lay(text, 100);
        EXPECT_NEAR(layout.PreferredWidth(), preferredWidth, 0.001f) << text;
        EXPECT_NEAR(Extent().max.x, right, 0.001f) << text;
        EXPECT_NEAR(layout.PreferredHeight(), height, 0.001f) << text;
    }
}

TEST_F(TextLayoutTest, AlignsInItsBoxWithoutMovingAsItIsTyped) {
    style.align = TextAlign::Center;
    style.verticalAlign = VerticalAlign::Middle;
    style.letterSpacing = 1;
    Lay("一二 \n", 100);
    // A letter spacing of 1 is a whole size, so the two characters span 10 + 10 + 10 and start at
    // (100 - 30) / 2 = 35. The trailing space and break do not count, and with one character shown
    // the start is still 35.
    EXPECT_EQ(Extent(), (Bounds{{35, -60}, {65, -40}}));
    EXPECT_EQ(Extent(1), (Bounds{{35, -60}, {45, -40}}));
    EXPECT_TRUE(Extent(0).IsEmpty());

    Lay("<align=left>一", 100);
    EXPECT_EQ(Extent().min.x, 0);
}

TEST_F(TextLayoutTest, CountsRenderedCharactersAndKnowsWhereEachBegins) {
    Lay("<color=#294C57>你 <br><sprite=3 color=#FF0000></indent>好</color>\n");
    std::vector<int> positions;
    for (int i = 0; i < layout.CharacterCount(); ++i) positions.push_back(layout.SourcePosition(i));
    // Positions count characters of the source, not bytes: the colour tag takes 15, so 你 is at 15.
    // A break and a sprite are rendered characters too, though the sprite is absent from the plain
    // text.
    EXPECT_THAT(positions, ElementsAre(15, 16, 17, 21, 54, 63));
    EXPECT_EQ(layout.PlainText(), "你 \n好\n");
    EXPECT_EQ(layout.PlainText(1), "你");
    EXPECT_EQ(layout.PlainText(-1), "");
}

TEST_F(TextLayoutTest, ShowsAsTextWhatIsNotATag) {
    for (const char* text : {"1<2 >0", "<", "<>", "<i>é😀</i>", "<color=red>", "<size=1e30>", "<size=-1>", "<size=nan>",
                             "<indent=3px>", "<alpha=#a>", "<sprite=-1>", "<sprite=1 color=x>", "<color=#FFFFFF"}) {
        Lay(text);
        EXPECT_EQ(layout.PlainText(), text);
    }
    for (const char* text : {"<b>甲</b><br>", "</literal><size=99>", "<</literal>/literal>", "<literal>"}) {
        // The break after the literal must still work as a tag, even when the text itself holds a
        // closing literal tag.
        Lay(Literal(text) + "<br>");
        EXPECT_EQ(layout.PlainText(), text + std::string("\n"));
    }
}

TEST_F(TextLayoutTest, FindsTheLinkAtAPointOnEachOfItsRows) {
    // The rows are 请读隐私 and 政策吧, so the link covers x from 20 to 40 on the first and 0 to 20 on
    // the second.
    Lay("请读<link=\"https://example.org/?a=b\">隐私政策</link>吧", 40);
    EXPECT_EQ(layout.LinkAt({25, -10}, box), "https://example.org/?a=b");
    EXPECT_EQ(layout.LinkAt({15, -30}, box), "https://example.org/?a=b");
    EXPECT_EQ(layout.LinkAt({15, -10}, box), "");
    EXPECT_EQ(layout.LinkAt({25, -30}, box), "");
    // With two characters shown the link has not been typed yet, so it cannot be hit.
    EXPECT_EQ(layout.LinkAt({25, -10}, box, 2), "");
}

TEST_F(TextLayoutTest, SurvivesAnyJumble) {
    // Besides tags with extreme values there are broken and out-of-range UTF-8 sequences. The zero
    // byte needs its explicit length, or the view would be empty.
    const std::string_view pieces[] = {"<",  ">",    "<size=2000em>", "<size=0>",   "</size>",      "<indent=900%>",
                                       "\n", "\xFF", "\xE4\xB8",      {"\0", 1},    "\xEF\xBF\xBF", "\xF7\xBF\xBF\xBF",
                                       "。", " ",    "<mspace=0>",    "<sprite=9>", "<literal>",    "<line-height=0>"};
    // A fixed seed makes a failure repeatable. The widths include negative ones.
    RandomStream random(1);
    for (int round = 0; round < 300; ++round) {
        std::string text;
        for (int i = 0; i < 60; ++i) text += pieces[random.Index(std::size(pieces))];
        Lay(text, random.Range(-10, 100));
        ASSERT_TRUE(std::isfinite(layout.PreferredHeight() + layout.PreferredWidth()));
        ASSERT_LT(layout.SourcePosition(layout.CharacterCount() - 1), CountCharacters(text));
    }
}

}  // namespace
}  // namespace engine
