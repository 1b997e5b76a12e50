/*
 * Presses points on a simulated screen and checks which objects hear of it, in what order, and
 * what the inspection functions report. Ear components write the events they receive into one
 * shared list, and Heard() empties that list as it reads, so an expectation covers just what
 * happened since the previous read. The tests build their scenes from YAML, then drive numbered
 * pointers through the input queue, one frame per step.
 */
#include "engine/ui/pointer.h"

#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The centre of the 720 by 1000 screen, so it lies on any centred object, whatever its size.
constexpr Vec2 kMiddle{360, 500};

struct Ear : Widget, PressListener, ClickListener {
    static void Describe(Schema<Ear>& schema) { schema.Extends<Widget>(); }

    void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
    void OnPointerUp(const PointerEvent& event) override { Note("up", event); }
    void OnPointerClick(const PointerEvent& event) override { Note("click", event); }
    // An entry is the object's name, the event and the pointer id, such as "Front down 0", so one
    // string comparison checks all three.
    void Note(std::string_view what, const PointerEvent& event) const {
        heard.push_back(fmt::format("{} {} {}", GetObject().Name(), what, event.id));
    }

    // Static because the scene loader creates the Ears and a test keeps no reference to them. It
    // also outlives the engine, which is why StartEngine empties it.
    static inline std::vector<std::string> heard;
};

class PointerTest : public UiTest<> {
protected:
    // Ear has to be registered after the engine starts and before a scene that names it is loaded.
    // The first test calls this again for each of its cases.
    void StartEngine() override {
        UiTest::StartEngine();
        Registry::Get().Add<Ear>();
        Heard();
    }

    static std::vector<std::string> Heard() { return std::exchange(Ear::heard, {}); }
};

// Front's own HitArea is no target, so a press in the middle has to hit its child Face and climb
// to the Ear on Front. Caption comes last and covers the middle too, but its text must not stop
// the press.
constexpr std::string_view kStack = R"(
- {name: Back, Ear: {}}
- name: Panel
  Rect: {size: 300}
  Canvas: {}
  CanvasGroup: {}
  RectMask: {}
  children:
    - name: Front
      Rect: {size: 100}
      Ear: {}
      HitArea: {pointerTarget: false}
      children: [{name: Face, Image: {}}]
- {name: Caption, Text: {text: 字}}
)";

TEST_F(PointerTest, APressGoesToTheListenerOfTheFrontmostTarget) {
    // A change either leaves the press with Front or lets it fall through to Back; alpha 0 alone
    // does not let it through. In the masked case Panel moves to x 520 and, being 300 wide, covers
    // 370 to 670, while Front moves back to 360: the point is on Front but outside the mask.
    const struct {
        std::string_view change;
        void (*apply)();
        std::string listener;
    } cases[] = {
        {"none", [] {}, "Front"},
        {"transparent", [] { In<CanvasGroup>("Panel")->alpha = 0; }, "Front"},
        {"not blocking", [] { In<CanvasGroup>("Panel")->blocksInput = false; }, "Back"},
        {"canvas off", [] { In<Canvas>("Panel")->SetEnabled(false); }, "Back"},
        {"no target", [] { In<Graphic>("Panel/Front/Face")->pointerTarget = false; }, "Back"},
        {"inactive", [] { ObjectAt("Ui/Panel/Front").SetActive(false); }, "Back"},
        {"scaled to nothing", [] { ObjectAt("Ui/Panel").scale = Vec3(0); }, "Back"},
        {"masked", [] { In("Panel")->SetX(160), In("Panel/Front")->SetX(-160); }, "Back"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.change);
        // A fresh engine for each case, so that no change carries over into the next one.
        StartEngine();
        LoadCanvas(kStack);
        each.apply();
        EXPECT_EQ(PressableAt(kMiddle)->Name(), each.listener);
        Tap(kMiddle);
        EXPECT_THAT(Heard(),
                    ElementsAre(each.listener + " down 0", each.listener + " up 0", each.listener + " click 0"));
    }
}

TEST_F(PointerTest, CanvasesOfAllScenesStackByTheirOrder) {
    // Over is loaded before the other canvas, so its place in front comes from its sortingOrder
    // and not from being loaded last.
    LoadScene("- {name: Over, Canvas: {sortingOrder: 1}, Ear: {}}");
    LoadCanvas(kStack);
    Down(kMiddle);
    EXPECT_THAT(Heard(), ElementsAre("Over down 0"));
}

TEST_F(PointerTest, EveryDownGetsItsUpButOnlyAReachableTargetIsClicked) {
    LoadCanvas(kStack);
    Down(kMiddle, 1);
    Down({10, 10}, 2);
    // Both pointers are released at the same spot. It is off Front, which gets an up without a
    // click, but still on Back, which is clicked although the pointer travelled 890 pixels.
    Up({10, 900}, 1);
    Up({10, 900}, 2);
    EXPECT_THAT(Heard(), ElementsAre("Front down 1", "Back down 2", "Front up 1", "Back up 2", "Back click 2"));

    Down(kMiddle);
    // A second down of the same pointer first ends the press that is open, hence an up between the
    // two downs. The last up reaches Front although it is inactive by then, but brings no click.
    Down(kMiddle);
    ObjectAt("Ui/Panel").SetActive(false);
    Up(kMiddle);
    EXPECT_THAT(Heard(), ElementsAre("Front down 0", "Front up 0", "Front down 0", "Front up 0"));

    Down(kMiddle);
    // Panel is still inactive, so this press went to Back. A destroyed listener gets no up.
    ObjectAt("Ui/Back").Destroy();
    Up(kMiddle);
    EXPECT_THAT(Heard(), ElementsAre("Back down 0"));
}

TEST_F(PointerTest, ADragOfAScrollViewTakesThePressFromWhatIsInside) {
    LoadCanvas(R"(
- name: View
  ScrollView: {content: Content}
  Ear: {}
  children:
    - name: Content
      Rect: {anchor: stretchTop, size: [0, 3000]}
      children: [{name: Card, Rect: {anchor: stretchTop, size: [0, 800]}, Ear: {}}]
)");
    Down(kMiddle);
    // Ten pixels still count as a tap: the Card is clicked and the content stays where it was.
    Up(kMiddle + Vec2(0, 10));
    EXPECT_THAT(Heard(), ElementsAre("Card down 0", "Card up 0", "Card click 0"));
    EXPECT_EQ(In("View/Content")->Y(), 0);

    Down(kMiddle);
    // At 50 pixels the view takes over. The Card gets its up at once, without a click, and the
    // later release tells it nothing more.
    Move(kMiddle + Vec2(0, 50));
    EXPECT_THAT(Heard(), ElementsAre("Card down 0", "Card up 0"));
    EXPECT_EQ(In("View/Content")->Y(), 50);
    Up(kMiddle);
    EXPECT_THAT(Heard(), IsEmpty());

    // The view's own listeners keep their press to its end.
    Down({360, 50});
    Move({360, 150});
    EXPECT_THAT(Heard(), ElementsAre("View down 0"));
    Up({360, 150});
    EXPECT_THAT(Heard(), ElementsAre("View up 0"));
}

TEST_F(PointerTest, TriggersHandEvenTheSmallestDragToSceneData) {
    LoadCanvas(
        "\n- {name: Pad, HitArea: {}, DragTrigger: {}, PointerTrigger: {onUp: [{.: Object.SetActive, with: false}]}}");
    const auto trigger = In<DragTrigger>("Pad");
    std::vector<Vec2> deltas;
    trigger->onDrag.Add(trigger.Get(), [&deltas](const PointerEvent& event) { deltas.push_back(event.delta); });
    Down(kMiddle);
    // Two pixels are enough here, and each delta is the step since the previous move, so the
    // second is (0, 90) and not (2, 90).
    Move(kMiddle + Vec2(2, 0));
    Move(kMiddle + Vec2(2, 90));
    EXPECT_TRUE(trigger->IsRunning());
    Up(kMiddle + Vec2(2, 90));
    EXPECT_THAT(deltas, ElementsAre(IsAt(2, 0), IsAt(0, 90)));
    // The release ran the onUp entry of the scene data, which deactivates Pad and with it the
    // trigger.
    EXPECT_FALSE(trigger->IsRunning());
}

TEST_F(PointerTest, InspectionListsOnlyTextsThatCanBeRead) {
    LoadCanvas(R"(
- name: Typed
  Rect: {anchor: topLeft, size: 200}
  Text: {text: "<b>一二</b>三四", maxVisibleCharacters: 3, size: 20, lineSpacing: 1.5}
- {name: Clear, Text: {text: 无, rendererColor: clear}}
- {name: Faded, Text: {text: 无}, CanvasGroup: {alpha: 0}}
- {name: Off, Text: {text: 无}, Canvas: {enabled: false}}
- {name: Away, Text: {text: 无}, Rect: {position: [0, 100]}}
- {name: Mask, RectMask: {}, Rect: {size: 100}, children: [{name: Cut, Text: {text: 无}, Rect: {position: [100, 0]}}]}
)");
    const auto texts = VisibleTexts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].text, "一二三");
    // Three characters of size 20 are 60 wide, and one line is 20 * 1.5 = 30 high, hanging from
    // the top edge at 1000. The tags count neither as characters nor as width.
    EXPECT_THAT(texts[0].bounds.min, IsAt(0, 970));
    EXPECT_THAT(texts[0].bounds.max, IsAt(60, 1000));
}

TEST_F(PointerTest, InspectionFindsPointsThatAPressReallyReaches) {
    LoadCanvas(R"(
- {name: HalfCovered, Rect: {size: 200}, Ear: {}, children: [{name: Label, Text: {text: 好}}]}
- {name: Covered, Rect: {size: 50}, Ear: {}}
- {name: Cover, Rect: {size: [120, 400]}, Image: {}}
- {name: Disabled, Rect: {anchor: top, size: 100}, Button: {interactable: false}}
)");
    // Cover has no listener but still blocks. It is 120 wide, which leaves a strip of 40 on each
    // side of HalfCovered and nothing of Covered. Disabled lies above Cover's reach, so it is
    // missing only because its button is not interactable.
    const auto pressables = Pressables();
    ASSERT_EQ(pressables.size(), 1);
    Down(pressables[0].point);
    Down(PressPoint(ObjectAt("Ui/HalfCovered/Label")).value(), 1);
    EXPECT_THAT(Heard(), ElementsAre("HalfCovered down 0", "HalfCovered down 1"));
    EXPECT_FALSE(PressPoint(ObjectAt("Ui/Covered")));
    EXPECT_FALSE(PressPoint(ObjectAt("Ui/Disabled")));
}

}  // namespace
}  // namespace engine
