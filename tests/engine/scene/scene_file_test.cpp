/*
 * Checks how scene and prefab files in YAML become objects, and which faults are refused. The
 * tests write files into the content, then either load a scene and look at its live probes, or
 * call SceneBuilder::BuildScene and catch the ContentError. Its message begins with file and line,
 * so the line breaks in the text that a test writes are part of what is checked.
 */
#include "engine/assets/node.h"
#include "engine/scene/probe.h"
#include "engine/scene/scene_builder.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;
using SceneFile = ProbeTest;

TEST_F(SceneFile, APrefabsFieldsAreOverriddenAndItsListenersAddedTo) {
    // OnlyInSomeScenes names an object that the prefab lacks. That is no fault here, as the scene
    // replaces the path with its own.
    AddContent("prefabs/base.yaml", R"(
name: Base
scale: 2
Probe:
  number: 1
  mood: Restless
  other: OnlyInSomeScenes
  onPing: [{Part: Probe.Note, with: base}]
children:
  - {name: Part, Probe: {number: 2, other: ..}})");
    // Children are matched by name: Part exists in the prefab and is merged, keeping its number 2
    // while gaining a colour; Extra is new and is added.
    LoadScene(R"(
- name: A
  use: prefabs/base
  Probe:
    number: 3
    other: Extra
    onPing: [{.: Probe.Note, with: scene}]
  children:
    - {name: Part, Probe: {color: [stardust, 0.5]}}
    - {name: Extra, Probe: })");

    const Ref<Probe> a = At<Probe>("A");
    const Ref<Probe> part = At<Probe>("A/Part");
    EXPECT_EQ(a->number, 3);
    EXPECT_EQ(a->mood, Probe::Mood::Restless);
    EXPECT_EQ(a->other, At<Probe>("A/Extra"));
    EXPECT_EQ(a->GetObject().scale, Vec3(2));
    EXPECT_EQ(part->number, 2);
    EXPECT_EQ(part->other, a);
    EXPECT_EQ(part->color, Color::FromHex("#FFD27A")->WithAlpha(0.5f));

    Trace();
    a->onPing.Raise();
    // Listeners add up where plain fields are replaced, and the prefab's run before the scene's.
    EXPECT_EQ(Trace(), "Part.base A.scene");
}

TEST_F(SceneFile, PathsFindTheNearestMatch) {
    // Twin is sought outwards from Near and found in Outer before the one at the top, which takes
    // a leading slash to reach. The ^ passes over Inner, which has no Probe, to Outer, and does
    // not settle for the probe on Enclosing itself.
    LoadScene(R"(
- {name: Twin, Probe: }
- name: Outer
  Probe:
  children:
    - {name: Twin, Probe: }
    - name: Inner
      children:
        - {name: Near, Probe: {other: Twin}}
        - {name: Top, Probe: {other: /Twin}}
        - {name: Enclosing, LateProbe: {partner: ../Near, onPing: [{^: Probe.Note, with: found}]}})");

    EXPECT_EQ(At<Probe>("Outer/Inner/Near")->other, At<Probe>("Outer/Twin"));
    EXPECT_EQ(At<Probe>("Outer/Inner/Top")->other, At<Probe>("Twin"));
    EXPECT_EQ(At<LateProbe>("Outer/Inner/Enclosing")->partner->Name(), "Near");
    Trace();
    At<Probe>("Outer/Inner/Enclosing")->onPing.Raise();
    EXPECT_EQ(Trace(), "Outer.found");
}

TEST_F(SceneFile, AnOperationGetsTheEventsArgumentOrAFixedOne) {
    // With no fixed argument Set gets the event's 4, while a colour, or a number with a colour,
    // picks another overload. The list runs in file order, so Forwarded is disabled before Tinted.
    LoadScene(R"(
- name: Source
  Probe:
    onNumber:
      - Forwarded: Probe.Set
      - {Tinted: Probe.Set, with: black}
      - {Both: Probe.Set, with: [7, black]}
      - {Gone: Probe.Note, with: never}
      - {Forwarded: Probe.enabled, with: false}
      - {Tinted: Object.SetActive, with: false}
  children: [{name: Forwarded, Probe: }, {name: Tinted, Probe: }, {name: Both, Probe: }, {name: Gone, Probe: }])");
    // A listener whose target is gone by the time of the raise is passed over.
    ObjectAt("Source/Gone").Destroy();
    Trace();
    At<Probe>("Source")->onNumber.Raise(4);

    EXPECT_EQ(At<Probe>("Source/Forwarded")->number, 4);
    EXPECT_EQ(At<Probe>("Source/Tinted")->color, kBlack);
    EXPECT_EQ(At<Probe>("Source/Both")->number, 7);
    EXPECT_EQ(Trace(), "Forwarded.OnDisable Tinted.OnDisable");
}

TEST_F(SceneFile, AFailingOperationIsLoggedAndTheRestOfItsEventStillRun) {
    LoadScene(R"(
- name: Source
  Probe:
    onPing:
      - {First: Probe.Note, with: boom}
      - {Second: Probe.Note, with: after}
  children: [{name: First, Probe: }, {name: Second, Probe: }])");
    At<Probe>("Source/First")->hookOn = "boom";
    At<Probe>("Source/First")->hook = [] { throw Error("the lamp is out"); };
    Trace();
    At<Probe>("Source")->onPing.Raise();

    EXPECT_EQ(Trace(), "First.boom Second.after");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(AllOf(HasSubstr("Probe.Note"), HasSubstr("/Source/First"),
                                                         HasSubstr("the lamp is out"))));
}

TEST_F(SceneFile, FaultsAreRefusedWithFileLineAndWhatWasExpected) {
    // Pairs of YAML text and what the message must contain. A blank mood draws the advice on
    // quotes because an unquoted # starts a comment in YAML and leaves the value empty.
    const std::pair<std::string, std::string> cases[] = {
        {"Nonsense:", "no component type \"Nonsense\""},
        {"positon: [1, 2]", "not \"positon\""},
        {"position: [1]", "expected 3 numbers"},
        {"Probe: {numbre: 1}", "Probe has no field \"numbre\""},
        {"Probe: {number: one}", "expected a number"},
        {"Probe: {number: nan}", "expected a number"},
        {"Probe: {number: 1, number: 2}", "given twice"},
        {"Probe: {mood: Cross}", "one of Calm, Restless"},
        {"Probe: {color: '#12345'}", "#RRGGBB"},
        {"Probe: {mood: }", "begins with # needs quotes"},
        {"Probe: {mood: [Calm]}", "a single value, not a list"},
        {"Probe: {other: /Nobody}", "no object \"/Nobody\""},
        {"Probe: {other: /Plain}", "has no Probe"},
        {"Probe: {copyOf: ../../CMakeLists}", "cannot name a file of the content"},
        {"use: ../../../../../../etc/passwd", "cannot name a file of the content"},
        {"Probe: {onPing: [{.: Probe.Dance}]}", "no operation \"Dance\""},
        {"Probe: {onPing: [{.: Probe.Note}]}", "does not carry"},
        {"Probe: {onNumber: [{.: Probe.Note}]}", "does not carry"},
        {"Probe: {onPing: [{.: Probe.number, with: many}]}", "expected a number"},
        {"LateProbe: {}", "needs \"partner\""},
        {"use: prefabs/none", "has no file"},
        {"children: [{name: Same}, {name: Same}]", "already an object"},
        {"Probe: [}", ""},
    };
    int index = 0;
    for (const auto& [line, complaint] : cases) {
        const std::string name = fmt::format("Case{}", index++);
        // The faulty text lands on the third line, hence a message such as "scenes/Case0.yaml:3: "
        // for the first case. Plain is there for the path that leads to an object without a Probe.
        AddContent("scenes/" + name + ".yaml", "- name: Plain\n- name: A\n  " + line);
        EXPECT_THAT(
            [&] { SceneBuilder::BuildScene(name); },
            ThrowsMessage<ContentError>(AllOf(StartsWith("scenes/" + name + ".yaml:3: "), HasSubstr(complaint))))
            << line;
    }
}

TEST_F(SceneFile, ABlankFileIsRefusedWhereverItIsUsed) {
    AddContent("scenes/Blank.yaml", "# nothing here yet\n");
    AddContent("prefabs/blank.yaml", "");
    AddContent("scenes/UsesBlank.yaml", "- name: A\n  use: prefabs/blank");
    AddContent("scenes/CopiesBlank.yaml", "- name: A\n  Probe: {copyOf: prefabs/blank}");
    // A blank prefab is reported under its own name and not under that of the scene that uses it.
    const std::pair<std::string, std::string> cases[] = {
        {"Blank", "scenes/Blank.yaml:1: expected a list of the scene's objects"},
        {"UsesBlank", "prefabs/blank.yaml:1: expected an object"},
        {"CopiesBlank", "prefabs/blank.yaml:1: expected an object"},
    };
    for (const auto& [name, complaint] : cases) {
        EXPECT_THAT([&] { SceneBuilder::BuildScene(name); }, ThrowsMessage<ContentError>(StartsWith(complaint)))
            << name;
    }
    // An empty list is a valid scene without objects, unlike a file with nothing in it.
    AddContent("scenes/Empty.yaml", "[]");
    EXPECT_TRUE(SceneBuilder::BuildScene("Empty")->Children().empty());
}

TEST_F(SceneFile, FaultsInPrefabsAreFoundToo) {
    AddContent("prefabs/faulty.yaml", "name: F\nProbe: {number: x}");
    // The prefab uses itself for its own child, which must end in an error and not in endless
    // building.
    AddContent("prefabs/loop.yaml", "{name: L, children: [{name: Again, use: prefabs/loop}]}");
    AddContent("scenes/Template.yaml", "- {name: A, Probe: {copyOf: prefabs/faulty}}");
    AddContent("scenes/Loop.yaml", "- {name: A, use: prefabs/loop}");

    // The fault sits in a prefab that the scene names as a template but does not place, and the
    // message must still lead to that prefab's line.
    EXPECT_THAT([] { SceneBuilder::BuildScene("Template", true); },
                ThrowsMessage<ContentError>(StartsWith("prefabs/faulty.yaml:2: ")));
    EXPECT_THROW(SceneBuilder::BuildScene("Loop"), ContentError);
}

}  // namespace
}  // namespace engine
