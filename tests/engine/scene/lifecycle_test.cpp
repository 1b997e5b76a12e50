/*
 * Checks when the engine calls a component's callbacks, and what survives when objects, listeners
 * or scenes come and go in the middle of them. The callback tests load a small scene of probes,
 * act on it, often from a probe's hook, and compare the text that the shared trace has gathered
 * since it was last emptied. The tests on scene loads follow held, allowed and failed loads over
 * several frames, and the last two cover per-run statics and world poses.
 */
#include "engine/core/clock.h"
#include "engine/scene/probe.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Lifecycle = ProbeTest;

TEST_F(Lifecycle, CallbacksComeInFileOrderWithLateWakersLast) {
    LoadScene(R"(
- name: Late
  LateProbe: {partner: A}
  children: [{name: A, Probe: }]
- {name: Disabled, Probe: {enabled: false}}
- {name: Inactive, active: false, Probe: })");
    // Late stands first in the file but wakes last, as LateProbe is described with WakesLate. A
    // disabled component still gets Awake, while one on an inactive object gets nothing yet.
    EXPECT_EQ(Trace(), "A.Awake A.OnEnable Disabled.Awake Late.Awake Late.OnEnable");

    // A frame as long as the fixed step makes room for one FixedUpdate.
    RunFrames(1, Clock::kFixedStep);
    EXPECT_EQ(Trace(true),
              "A.Start Late.Start A.FixedUpdate Late.FixedUpdate A.Update Late.Update A.LateUpdate Late.LateUpdate");

    At<Probe>("Disabled")->SetEnabled(true);
    ObjectAt("Inactive").SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Trace(), "Disabled.OnEnable Inactive.Awake Inactive.OnEnable Disabled.Start Inactive.Start");

    // Off and on again still gives both pairs of calls, but no second Awake or Start.
    ObjectAt("Late").SetActive(false);
    ObjectAt("Late").SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Trace(), "A.OnDisable Late.OnDisable A.OnEnable Late.OnEnable");

    ObjectAt("Late").Destroy();
    // Switching off reaches child A before its late-waking parent, but OnDestroy goes from parent
    // to child.
    EXPECT_EQ(Trace(), "A.OnDisable Late.OnDisable Late.OnDestroy A.OnDestroy");
}

TEST_F(Lifecycle, ACopyWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    AddContent("prefabs/copy.yaml", "{name: Copy, Probe: {other: /Maker}}");
    LoadScene("- {name: Maker, Probe: {copyOf: prefabs/copy}}");
    RunFrames(1);
    Trace();

    const Ref<Probe> maker = At<Probe>("Maker");
    // The copy is made in the middle of Maker's Update. It wakes and starts before the LateUpdate
    // pass and joins in that, but gets no Update in this frame. A frame of length 0 keeps
    // FixedUpdate out of the trace.
    maker->hookOn = "Update";
    maker->hook = [&] { maker->copyOf.Instantiate(maker->GetObject()); };
    RunFrames(1, 0);
    EXPECT_EQ(Trace(true), "Maker.Update Copy.Awake Copy.OnEnable Copy.Start Maker.LateUpdate Copy.LateUpdate");
    EXPECT_EQ(At<Probe>("Maker/Copy")->other, maker);
}

TEST_F(Lifecycle, AnObjectMayDestroyItselfInAnyCallback) {
    for (const char* callback : {"Start", "FixedUpdate", "Update", "LateUpdate"}) {
        LoadScene("- {name: A, Probe: }");
        const Ref<Probe> probe = At<Probe>("A");
        probe->hookOn = callback;
        probe->hook = [&] { probe->GetObject().Destroy(); };
        RunFrames(3, Clock::kFixedStep);

        EXPECT_THAT(Trace(true), testing::EndsWith(fmt::format("A.{} A.OnDisable A.OnDestroy", callback)));
        // The Ref turns false once its target is destroyed, and using it throws instead of
        // reaching a dead object.
        EXPECT_FALSE(probe);
        EXPECT_THROW(probe->Note("too late"), Error);
    }
}

TEST_F(Lifecycle, WhatIsDestroyedWhileItIsBeingSwitchedOffIsStillDisabledFirst) {
    LoadScene("- {name: A, Probe: , children: [{name: B, Probe: , Rigidbody2D: , CircleCollider2D: }]}");
    RunFrames(1, Clock::kFixedStep);
    Trace();
    At<Probe>("A")->hookOn = "OnDisable";
    // A is destroyed before its switching off has reached B. B must still get OnDisable before
    // OnDestroy, and A must not get a second OnDisable.
    At<Probe>("A")->hook = [] { ObjectAt("A").Destroy(); };
    ObjectAt("A").SetActive(false);

    EXPECT_EQ(Trace(), "A.OnDisable B.OnDisable A.OnDestroy B.OnDestroy");
}

TEST_F(Lifecycle, AnExceptionIsLoggedWithItsPathAndTheFrameGoesOn) {
    LoadScene("[{name: A, Probe: }, {name: B, Probe: }]");
    At<Probe>("A")->hookOn = "Update";
    At<Probe>("A")->hook = [] { throw Error("broken"); };
    RunFrames(1);

    EXPECT_THAT(TakeErrors(), ElementsAre("Probe on Test1/A: broken"));
    EXPECT_THAT(Trace(true), HasSubstr("A.Update B.Update A.LateUpdate"));
}

TEST_F(Lifecycle, ListenersMayComeGoAndDieWhileTheirEventIsRaised) {
    LoadScene("[{name: A, Probe: }, {name: B, Probe: }, {name: C, Probe: }]");
    Probe& a = *At<Probe>("A");
    Probe& b = *At<Probe>("B");
    Probe& c = *At<Probe>("C");
    Event<> event;
    // The listener added for C is not called in the raise under way, but from the next one on.
    event.Add(&a, [&] {
        event.Remove(&a);
        event.Add(&c, [&] { c.Note("added"); });
        a.Note("once");
    });
    event.Add(&b, [&] {
        // b is a plain reference, so the component must stay readable until this listener returns.
        // Its second listener below is dropped, as its owner is gone.
        b.GetObject().Destroy();
        b.Note("last");
    });
    event.Add(&b, [&] { b.Note("never"); });
    Trace();

    event.Raise();
    EXPECT_EQ(Trace(), "A.once B.OnDisable B.OnDestroy B.last");
    RunFrames(1);
    Trace();
    event.Raise();
    EXPECT_EQ(Trace(), "C.added");
}

TEST_F(Lifecycle, AHeldLoadWaitsAndTheFirstAllowedWins) {
    AddContent("scenes/First.yaml", "- {name: First, Probe: }");
    AddContent("scenes/Second.yaml", "- {name: Second, Probe: }");
    LoadScene("[{name: Old, Probe: }, {name: Kept, Probe: }]");
    Scenes& scenes = Scenes::Get();
    scenes.KeepAcrossLoads(ObjectAt("Kept"));

    const Ref<SceneLoad> first = scenes.LoadHeld(&ObjectAt("Old"), "First");
    const Ref<SceneLoad> second = scenes.LoadHeld(&ObjectAt("Old"), "Second");
    EXPECT_EQ(first->Progress(), 0);
    RunFrames(5);
    // A held load stops at 0.9 and waits there for Allow.
    EXPECT_EQ(first->Progress(), 0.9f);
    Trace();

    second->Allow();
    RunFrames(2);
    // First was queued earlier but loses: the switch to Second discards it, and its Ref turns
    // false. Kept is missing from the trace because it outlives the switch.
    EXPECT_EQ(Trace(), "Old.OnDisable Old.OnDestroy Second.Awake Second.OnEnable Second.Start");
    EXPECT_FALSE(first);
    EXPECT_TRUE(scenes.IsLoaded("Second"));
    EXPECT_TRUE(At<Probe>("Kept")->IsRunning());
    EXPECT_THROW(scenes.Load(&ObjectAt("Kept"), "Nowhere"), Error);
}

TEST_F(Lifecycle, AHolderKeepsAllowedLoadsWaitingUntilItLetsGoOrDiesUnlessOneIsForced) {
    const std::function<void(SceneLoad&)> endings[] = {
        [](SceneLoad&) { Scenes::Get().HoldLoads(&*At<Probe>("Menu"), false); },
        [](SceneLoad&) { ObjectAt("Menu").Destroy(); },
        [](SceneLoad& load) { load.Force(); },
    };
    int index = 0;
    for (const auto& ending : endings) {
        const std::string next = fmt::format("Next{}", index++);
        AddContent("scenes/" + next + ".yaml", "- {name: Next}");
        LoadScene("[{name: Old, Probe: }, {name: Menu, Probe: }]");
        Scenes& scenes = Scenes::Get();
        scenes.HoldLoads(&*At<Probe>("Menu"), true);
        const Ref<SceneLoad> load = scenes.LoadHeld(&ObjectAt("Old"), next);
        // Being allowed is not enough while Menu holds loads back; after any of the three endings
        // one more frame is.
        load->Allow();
        RunFrames(3);
        EXPECT_FALSE(scenes.IsLoaded(next));

        ending(*load);
        RunFrames(1);
        EXPECT_TRUE(scenes.IsLoaded(next)) << next;
    }
}

TEST_F(Lifecycle, AFaultySceneLeavesTheOldOneStandingAndIsReportedWithTheFileAtFault) {
    AddContent("scenes/Faulty.yaml", "- {name: A, use: prefabs/faulty}");
    AddContent("prefabs/faulty.yaml", "name: F\nNonsense: ");
    AddContent("scenes/Unparsed.yaml", "- {name: [");
    LoadScene("- {name: Old, Probe: }");
    Scenes& scenes = Scenes::Get();
    std::vector<SceneFault> faults;
    scenes.OnLoadFailed.Add(&*At<Probe>("Old"), [&](const SceneFault& fault) { faults.push_back(fault); });

    scenes.Load(&ObjectAt("Old"), "Faulty");
    // A held load that cannot be read is never ready, and stays to be allowed, so that its holder can wait on it.
    const Ref<SceneLoad> held = scenes.LoadHeld(&ObjectAt("Old"), "Unparsed");
    RunFrames(3);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0].scene, "Faulty");
    EXPECT_EQ(faults[0].file, "prefabs/faulty.yaml");
    EXPECT_THAT(faults[0].reason, HasSubstr("prefabs/faulty.yaml:2: there is no component type"));
    EXPECT_EQ(faults[1].file, "scenes/Unparsed.yaml");
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->IsReady());

    // Allowing the unreadable load ends it without a second report.
    held->Allow();
    RunFrames(1);
    EXPECT_FALSE(held);
    EXPECT_EQ(faults.size(), 2u);
    EXPECT_TRUE(At<Probe>("Old")->IsRunning());
    EXPECT_FALSE(scenes.IsLoaded("Faulty"));
    // Damaged content is trouble from outside, for whoever listens to cope with, and no fault of the program's.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Lifecycle, StaticStateStartsAfreshWithEachEngine) {
    static PerRun<int> count(7);
    ++*count;
    EXPECT_EQ(*count, 8);
    StartEngine();
    EXPECT_EQ(*count, 7);
}

TEST_F(Lifecycle, WorldPosesFollowTheParents) {
    LoadScene(R"(
- {name: A, position: [1, 2], rotation: 90, scale: 2, children: [{name: B, position: [1, 0]}]})");
    Object& b = ObjectAt("A/B");
    // B's (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by (1, 2), giving
    // (1, 4).
    EXPECT_LT(glm::distance(b.WorldPosition(), Vec3(1, 4, 0)), 1e-5f);
    EXPECT_LT(glm::distance(Vec3(b.LocalToWorld()[3]), Vec3(1, 4, 0)), 1e-5f);

    b.SetWorldPosition({5, 5, 5});
    b.LookAt({6, 6, 5});
    EXPECT_LT(glm::distance(b.WorldPosition(), Vec3(5)), 1e-5f);
    EXPECT_LT(glm::distance(b.Forward(), Normalized(Vec3(1, 1, 0))), 1e-5f);
    // B is a child of A, so this would close a loop.
    EXPECT_THROW(ObjectAt("A").SetParent(b), Error);
}

}  // namespace
}  // namespace engine
