/*
 * Checks coroutines started on a component: how long waits last, where in a frame they resume and
 * what ends them. SetUp leaves one probe that has run its first frame, and an empty trace. The
 * tests start the small routines below on it, run frames, and judge by the trace, the tick count
 * or the handle.
 */
#include "engine/core/clock.h"
#include "engine/scene/probe.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Routines : public ProbeTest {
protected:
    void SetUp() override {
        ProbeTest::SetUp();
        Reload();
    }

    void Reload() {
        probe = LoadScene("- {name: A, Probe: }").FindChild("A")->Get<Probe>();
        RunFrames(1);
        Trace();
    }

    // Both parameters are taken by value, as the coroutine must still hold them after it is
    // suspended.
    Routine NoteAfter(Wait wait, std::string what) {
        co_await wait;
        probe->Note(what);
    }

    Routine Nested() {
        probe->Note("begin");
        co_await NoteAfter(NextFrame(), "inner");
        // Until watches the flag itself and not a copy, so a test can set it while this waits.
        co_await NoteAfter(Until(flag), "flag");
        probe->Note("end");
    }

    // The wait comes first, so step does not run inside StartRoutine, before the caller's handle
    // is set.
    Routine Tick(std::function<void()> step) {
        while (true) {
            co_await NextFrame();
            ++ticks;
            step();
        }
    }

    int FramesUntilDone(Wait wait) {
        const RoutineHandle handle = probe->StartRoutine(NoteAfter(wait, "done"));
        int frames = 0;
        // The limit ends the count for a wait that does not finish; the result is then kNever.
        for (; handle.IsRunning() && frames < kNever; ++frames) RunFrames(1);
        return frames;
    }

    static constexpr int kNever = 200;

    Ref<Probe> probe;
    bool flag = false;
    int ticks = 0;
};

TEST_F(Routines, WaitsLastAsLongAsTheySay) {
    EXPECT_EQ(FramesUntilDone(Frames(3)), 3);
    EXPECT_EQ(FramesUntilDone(Seconds(0)), 1);
    // At 60 frames a second, 1.5 seconds make 90. The While below finds its condition already
    // false and ends inside StartRoutine, after 0 frames.
    EXPECT_EQ(FramesUntilDone(Seconds(1.5f)), 90);
    EXPECT_EQ(FramesUntilDone(While(flag)), 0);

    Clock::Get().timeScale = 0;
    EXPECT_EQ(FramesUntilDone(RealSeconds(0.5f)), 30);
    EXPECT_EQ(FramesUntilDone(NextFrame()), 1);
    EXPECT_EQ(FramesUntilDone(Seconds(0.1f)), kNever);
}

TEST_F(Routines, OneStartedInAnUpdateSeesThisFramesEndButNotItsRoutinePass) {
    probe->hookOn = "Update";
    probe->hook = [this] {
        // Without this, the second frame's Update would start two more routines.
        probe->hookOn.clear();
        probe->StartRoutine(NoteAfter(NextFrame(), "next"));
        probe->StartRoutine(NoteAfter(EndOfFrame(), "end"));
    };
    RunFrames(2, 0);
    EXPECT_EQ(Trace(true), "A.Update A.LateUpdate A.end A.Update A.next A.LateUpdate");
}

TEST_F(Routines, AnAwaitedRoutineRunsAsPartOfItsCaller) {
    const RoutineHandle handle = probe->StartRoutine(Nested());
    EXPECT_EQ(Trace(), "A.begin");
    RunFrames(3);
    EXPECT_EQ(Trace(), "A.inner");
    flag = true;
    RunFrames(1);
    EXPECT_EQ(Trace(), "A.flag A.end");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, OneThatIsEndedFromInsideNeverRunsAgain) {
    RoutineHandle handle;
    const std::function<void()> endings[] = {
        [&] { handle.Stop(); },
        [&] { probe->StartRoutine(handle, NoteAfter(NextFrame(), "replacement")); },
        [&] {
            probe->GetObject().SetActive(false);
            probe->GetObject().SetActive(true);
        },
        [&] { probe->GetObject().Destroy(); },
    };
    // The ending that destroys the probe must come last, as each round starts its routine on it.
    // The replacement finishes after one frame, so the shared handle is idle in that round too.
    for (const auto& ending : endings) {
        ticks = 0;
        probe->StartRoutine(handle, Tick(ending));
        RunFrames(4);
        EXPECT_EQ(ticks, 1);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(Routines, DisablingTheComponentDoesNotStopThem) {
    probe->StartRoutine(Tick([] {}));
    probe->SetEnabled(false);
    RunFrames(3);
    EXPECT_EQ(ticks, 3);

    probe->GetObject().SetActive(false);
    EXPECT_THROW(probe->StartRoutine(Tick([] {})), Error);
}

TEST_F(Routines, AnExceptionEndsTheRoutineAndItsCallers) {
    probe->hookOn = "inner";
    probe->hook = [] { throw Error("in a step"); };
    const auto condition = []() -> bool { throw Error("in a condition"); };
    // While the flag is false the condition is not reached, so it throws in a later frame and not
    // inside StartRoutine.
    const auto laterThrows = [&] { return flag && condition(); };
    const RoutineHandle nested = probe->StartRoutine(Nested());
    const RoutineHandle waiting = probe->StartRoutine(NoteAfter(Until(laterThrows), "never"));
    flag = true;
    RunFrames(3);

    EXPECT_THAT(TakeErrors(), ElementsAre("Probe on Test1/A: in a step", "Probe on Test1/A: in a condition"));
    EXPECT_EQ(Trace(), "A.begin A.inner");
    EXPECT_FALSE(nested.IsRunning() || waiting.IsRunning());
}

}  // namespace
}  // namespace engine
