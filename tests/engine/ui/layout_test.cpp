/*
 * Loads small trees of rects and checks the boxes that anchors, layout groups and size fitters
 * give them. Most expectations follow a change directly, without running a frame, because asking
 * for a size must bring the layout up to date first. The screen is 720 by 1000 with y going up,
 * and boxes are given by their lower left corner.
 */
#include "engine/ui/layout.h"

#include "engine/core/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"

namespace engine {
namespace {

class LayoutTest : public UiTest<> {
protected:
    // The corner is in screen pixels while the size is in the rect's own units; the two agree as
    // long as the canvas is not scaled.
    static void ExpectBox(std::string_view path, Vec2 corner, Vec2 size) {
        SCOPED_TRACE(path);
        const Ref<Rect> rect = In(path);
        EXPECT_THAT(rect->GetSize(), IsAt(size.x, size.y));
        EXPECT_THAT(rect->LocalToScreen(rect->LocalBounds().min), IsAt(corner.x, corner.y));
    }
};

TEST_F(LayoutTest, ShortFormsPlaceARect) {
    const struct {
        std::string_view fields;
        Vec2 corner;
        Vec2 size;
    } cases[] = {
        {"", {0, 0}, {720, 1000}},
        {"margin: [20, 50]", {20, 50}, {680, 900}},
        {"margin: {top: 100}", {0, 0}, {720, 900}},
        {"size: [200, 100]", {260, 450}, {200, 100}},
        {"anchor: top, position: [0, -80], size: [600, 88]", {60, 832}, {600, 88}},
        {"size: 80, margin: 24, anchor: topRight", {616, 896}, {80, 80}},
        {"pivot: 0.5, anchor: bottomLeft, size: 80", {-40, -40}, {80, 80}},
        {"anchor: stretchBottom, size: [-20, 300]", {10, 0}, {700, 300}},
        {"anchor: [[0.5, 0], [1, 0.5]]", {360, 0}, {360, 500}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.fields);
        StartEngine();
        LoadCanvas(fmt::format("\n- {{name: Box, Rect: {{{}}}}}", each.fields));
        ExpectBox("Box", each.corner, each.size);
    }
    EXPECT_THROW(LoadScene("- {name: Box, Rect: {anchor: middle}}"), ContentError);
}

TEST_F(LayoutTest, PointsConvertThroughScaleAngleAndScreenSize) {
    LoadCanvas("\n- {name: Dial, rotation: 90, scale: 2, Rect: {position: [40, 0], size: 100}}");
    Screen::Get().Resize({360, 800});
    // The canvas keeps its width of 720 on the narrower screen, so its scale is 0.5 and its height
    // 800 / 0.5 = 1600.
    EXPECT_THAT(At<Rect>("Ui")->GetSize(), IsAt(720, 1600));
    // Scaled by 2 and turned by 90 degrees, 10 to the right becomes 20 up. From the pivot at 400,
    // 800 that is 400, 820 on the canvas, and half of it on the screen.
    EXPECT_THAT(In("Dial")->LocalToScreen({10, 0}), IsAt(200, 410));
    EXPECT_THAT(In("Dial")->ScreenToLocal({200, 410}), IsAt(10, 0));
}

constexpr std::string_view kList = R"(
- name: List
  Rect: {anchor: top, size: [220, 0]}
  VerticalLayout: {padding: 10, spacing: 5, align: top}
  SizeFitter: {}
  children:
    - {name: Back, Rect: {ignoreLayout: true}}
    - {name: Icon, Rect: {size: 40}}
    - {name: Line, Text: {text: 一二三, size: 20, lineSpacing: 1.5}}
- {name: Spare, Rect: {size: [0, 100]}}
)";

TEST_F(LayoutTest, AListFollowsEveryChangeAsSoonAsItIsAsked) {
    LoadCanvas(kList);
    // The list's height is 10 + 40 + 5 + 30 + 10 = 95, hung from the top. Back takes no part in
    // that sum but fills the result.
    ExpectBox("List/Back", {250, 905}, {220, 95});
    ExpectBox("List/Icon", {340, 950}, {40, 40});
    ExpectBox("List/Line", {260, 915}, {200, 30});

    In<Text>("List/Line")->SetText("一二三四五六七八九十一");
    // Eleven characters need 220 and the inner width is 200, so a second row adds 30. Widened to
    // 400, the list has room for one row again.
    EXPECT_FLOAT_EQ(In("List")->Height(), 125);
    In("List")->SetWidth(400);
    EXPECT_FLOAT_EQ(In("List")->Height(), 95);
    In("List/Icon")->GetObject().SetActive(false);
    // An inactive child takes its spacing with it: 95 - 40 - 5.
    EXPECT_FLOAT_EQ(In("List")->Height(), 50);
    In<LayoutGroup>("List")->SetPadding({.bottom = 70});
    // The sides not named become 0, leaving 30 + 70.
    EXPECT_FLOAT_EQ(In("List")->Height(), 100);
    In("Spare")->GetObject().SetParent(ObjectAt("Ui/List"));
    // The newcomer goes below the line: 1000 - 30 - 5 - 100 = 865.
    ExpectBox("List/Spare", {160, 865}, {400, 100});
    In("List/Line")->GetObject().Destroy();
    EXPECT_FLOAT_EQ(In("List")->Height(), 170);
}

TEST_F(LayoutTest, ALayoutRestsUntilSomethingChanges) {
    LoadCanvas(kList);
    const Ref<Rect> icon = In("List/Icon");
    const float home = icon->X();
    icon->SetX(home + 33);
    RunFrames(2);
    // Moving a child by hand does not wake its layout, so the place lasts until a size changes.
    EXPECT_EQ(icon->X(), home + 33);

    icon->SetHeight(41);
    RunFrames(1);
    EXPECT_EQ(icon->X(), home);
}

TEST_F(LayoutTest, RowsShareSpareRoomAndWrapTheirTexts) {
    LoadCanvas(R"(
- name: List
  Rect: {anchor: bottomLeft, size: [250, 500]}
  VerticalLayout: {}
  children:
    - name: Message
      HorizontalLayout: {spacing: 10}
      children:
        - {name: Avatar, Rect: {size: 40}}
        - {name: Line, Text: {text: 一二三四五六七八九十一, size: 20, lineSpacing: 1.5}}
    - name: Buttons
      Rect: {size: [0, 50]}
      HorizontalLayout: {spacing: 10}
      children: [{name: No, Rect: {}}, {name: Yes, Rect: {}}]
    - {name: Chip, Text: {text: 一二三四, size: 20, lineSpacing: 1.5}, SizeFitter: {width: true, maxSize: [60, 0]}}
)");
    ExpectBox("List/Message/Avatar", {0, 460}, {40, 40});
    // The avatar and spacing leave 200, so 220 of text wraps into two rows of 30.
    ExpectBox("List/Message/Line", {50, 440}, {200, 60});
    // The buttons have no width of their own and share the room: (250 - 10) / 2 = 120 each.
    ExpectBox("List/Buttons/Yes", {130, 390}, {120, 50});
    // The text wants 80 but is held to 60 and wraps; the 0 in maxSize sets no limit on height.
    ExpectBox("List/Chip", {0, 330}, {60, 60});
}

TEST_F(LayoutTest, AFittedBubbleIsAsWideAsItsWidestWrappedRowWhateverCameBefore) {
    LoadCanvas(R"(
- name: List
  Rect: {anchor: bottomLeft, size: [400, 600]}
  VerticalLayout: {spacing: 10}
  children:
    - name: Long
      Rect: {pivot: [0, 0.5]}
      HorizontalLayout: {padding: [10, 5], spacing: 10}
      SizeFitter: {width: true, maxSize: [200, 0]}
      children:
        - {name: Icon, Rect: {size: 20}}
        - {name: Words, Text: {text: 一二三四五。六七八九十。, size: 20}}
    - name: Short
      Rect: {pivot: [0, 0.5]}
      HorizontalLayout: {padding: [10, 5], spacing: 10}
      SizeFitter: {width: true, maxSize: [200, 0]}
      children:
        - {name: Icon, Rect: {size: 20}}
        - {name: Words, Text: {text: 一二三四五。, size: 20}}
)");
    // Two rows of six characters, and one: the same width of box, and no wider than the rows need.
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        // The limit of 200 leaves 150 for words, enough for seven characters, but the row ends
        // after 。 at six. The box must shrink to those 120, not stay at its limit.
        EXPECT_NEAR(In("List/Long")->Width(), 10 + 20 + 10 + 120 + 10, 0.1f);
        EXPECT_NEAR(In("List/Long")->Height() - 10, 2 * (In("List/Short")->Height() - 10), 0.1f);
        EXPECT_NEAR(In("List/Short")->Width(), In("List/Long")->Width(), 0.1f);
        // The second pass thus checks a replaced text and the third the first text again, so a
        // width kept from an earlier layout would show.
        In<Text>("List/Short/Words")->SetText(pass == 0 ? "五四三二一。" : "一二三四五。");
        RunFrames(1);
    }
}

// Reads the height of another rect while it wakes, the earliest moment at which game code might
// ask.
struct HeightProbe : Component {
    static void Describe(Schema<HeightProbe>& schema) { schema.Field("rect", &HeightProbe::rect); }
    void Awake() override { height = rect->Height(); }

    Ref<Rect> rect;
    float height = 0;
};

TEST_F(LayoutTest, ASizeIsRightBeforeItsLayoutHasWoken) {
    Registry::Get().Add<HeightProbe>();
    // The probe stands before the list in the content, so it asks before the list's layout has
    // woken. Back fills the list, so 95 is right only if the list has already been fitted.
    LoadCanvas(fmt::format("\n- {{name: Probe, HeightProbe: {{rect: List/Back}}}}{}", kList));
    EXPECT_FLOAT_EQ(In<HeightProbe>("Probe")->height, 95);
}

TEST_F(LayoutTest, ALocalizedTextWaitsForAllItsVariables) {
    AddContent("strings/Test.yaml", "Plain: '{{好}}'\nQuest: '{kind}：{name}'");
    LoadCanvas(R"(
- {name: Plain, LocalizedText: {entry: Test/Plain}}
- {name: Quest, LocalizedText: {entry: Test/Quest}}
)");
    // Doubled braces stand for plain ones and are not taken as a variable to wait for.
    EXPECT_EQ(In<Text>("Plain")->GetText(), "{好}");
    In<LocalizedText>("Quest")->SetVariable("name", "回声");
    // One of the two variables is still unknown, so nothing is shown rather than a half-filled
    // sentence.
    EXPECT_EQ(In<Text>("Quest")->GetText(), "");
    In<LocalizedText>("Quest")->SetVariable("kind", "任务");
    EXPECT_EQ(In<Text>("Quest")->GetText(), "任务：回声");
}

}  // namespace
}  // namespace engine
