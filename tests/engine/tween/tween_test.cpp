/*
 * Runs tweens and animation clips for measured spans of time and checks the values, completions
 * and errors they leave. Tweens are started through component a, often on a field or colour of b,
 * which separates the life of the owner from that of the target. The completion counter is shared
 * by the tests that must tell finishing from being stopped.
 */
#include "engine/scene/probe.h"
#include "engine/tween/animation.h"

namespace engine {
namespace {

class Tweening : public ProbeTest {
protected:
    void SetUp() override {
        ProbeTest::SetUp();
        LoadScene("[{name: A, Probe: }, {name: B, Probe: }]");
        a = At<Probe>("A");
        b = At<Probe>("B");
    }

    Ref<Probe> a;
    Ref<Probe> b;
    int completions = 0;
    const std::function<void()> complete = [this] { ++completions; };
};

TEST_F(Tweening, ReadsItsStartAfterTheDelayAndGoesOnWhileInactive) {
    const Tween tween = a->TweenField(b, &Probe::number, 10, 1).Delay(0.5f).Ease(Ease::InQuad).OnComplete(complete);
    a->GetObject().SetActive(false);
    RunSeconds(0.25f);
    b->number = 2;
    RunSeconds(0.75f);
    // Half of the second has passed after the delay of 0.5, and InQuad makes that a quarter: 2 +
    // (10 - 2) * 0.25 = 4. A start read at creation would miss the 2 set during the delay.
    EXPECT_NEAR(b->number, 4, 1e-4);

    RunSeconds(0.5f);
    EXPECT_EQ(b->number, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsRunning());
}

TEST_F(Tweening, OnlyRealTimeTweensMoveWhileTimeIsStopped) {
    Clock::Get().timeScale = 0;
    a->TweenAlpha(a, 0, 1);
    // Speed sets the pace here, not the duration of 0: at 0.25 a second, alpha goes from 1 to
    // 0.75.
    a->TweenAlpha(b, 0.5f, 0).Speed(0.25f).RealTime();
    RunSeconds(1);
    EXPECT_EQ(a->color.a, 1);
    EXPECT_NEAR(b->color.a, 0.75f, 1e-4);
}

TEST_F(Tweening, OneThatIsEndedFromInsideNeitherRunsAgainNorCompletes) {
    Tween tween;
    // Destroying the owner has to come last, since the other rounds still start their tweens from
    // it.
    const std::function<void()> endings[] = {
        [&] { tween.Cancel(); },
        [&] { throw Error("broken"); },
        [&] { a->GetObject().Destroy(); },
    };
    for (const auto& ending : endings) {
        int steps = 0;
        const auto step = [&](float) {
            ++steps;
            ending();
        };
        // A duration of 0 makes the first step also the last, so completion would be due at the
        // very moment the step ends the tween.
        tween = a->TweenValue(0, 1, 0, step).OnComplete(complete);
        RunFrames(3);
        EXPECT_EQ(steps, 1);
    }
    EXPECT_EQ(completions, 0);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(Tweening, OutlivesItsTarget) {
    a->TweenAlpha(b, 0, 0.5f).OnComplete(complete);
    RunFrames(2);
    b->GetObject().Destroy();
    RunSeconds(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, AnAnimationDrivesTracksAndRaisesEachEventOnce) {
    LoadScene(R"(
- name: C
  Probe:
  Animation:
    playOnEnable: In
    clips:
      - name: In
        tracks:
          - {.: Probe.number, keys: [[0, 8], [1, 0, InQuad]]}
          - {.: Object.position, keys: [[0, [0, 0]], [1, [2, 4]]]}
        events:
          - {time: 0, call: [{.: Probe.Note, with: begun}]}
          - {time: 1, call: [{.: Animation.Play, with: Idle}]}
          - {time: 1, call: [{.: Probe.Note, with: dropped}]}
      - name: Idle
        loop: true
        events: [{time: 0.5, call: [{.: Probe.Note, with: lap}]}])");
    const Ref<Probe> c = At<Probe>("C");
    EXPECT_EQ(c->number, 8);

    RunSeconds(0.5f);
    // InQuad at half time: 8 - 8 * 0.25 = 6. The position has no easing and is half way.
    EXPECT_NEAR(c->number, 6, 1e-4);
    EXPECT_NEAR(c->GetObject().position.y, 2, 1e-4);
    EXPECT_THAT(Trace(), testing::EndsWith("C.Start C.begun"));

    RunSeconds(2.25f);
    EXPECT_EQ(c->number, 0);
    // Idle starts at 1 second, which drops the event still waiting in In. It repeats every 0.5
    // seconds, the time of its last event, so laps fall at 1.5, 2 and 2.5 before the end at 2.75.
    EXPECT_EQ(Trace(), "C.lap C.lap C.lap");
    EXPECT_THROW(At<Animation>("C")->Play("Missing"), Error);
}

}  // namespace
}  // namespace engine
