/*
 * Covers the small components with which scenes are wired together: hooks, timed sequences,
 * feature gates and tutorial markers. The tests load short scenes from text, attach named
 * listeners with Note, and compare the order in which the names arrive. Listeners have to be
 * attached between the load and the first frame, because several components do their check when
 * they start.
 */
#include "game/director/feature_gates.h"
#include "game/director/period_event_caller.h"
#include "game/director/scene_hook.h"
#include "game/director/tutorial_markers.h"
#include "game/game_test.h"
#include "game/save/game_feature_store.h"

namespace Quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SceneTools : public GameTest, public Tracked {
protected:
    void Note(Event<>& event, std::string name) {
        event.Add(this, [this, name] { heard.push_back(name); });
    }
    // Empties the list as it hands it over, so the next check sees just what came after this one.
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    /// A sequence with a stage after half a second, and one a frame later.
    Ref<PeriodEventCaller> MakeSequence() {
        // The second stage names no time, so it is reached one frame after the first. It is also
        // the one that LastEvent gives.
        LoadScene("- {name: Sequence, PeriodEventCaller: {stages: [{timeSpan: 0.5}, {}]}}");
        const auto caller = At<PeriodEventCaller>("Sequence");
        Note(caller->onEventStart, "start");
        Note(caller->stages[0].onReachStage, "first");
        Note(caller->LastEvent(), "last");
        return caller;
    }

    std::vector<std::string> heard;
    const std::function<void()> done = [this] { heard.push_back("done"); };
};

TEST_F(SceneTools, HooksAreSeparateFlagsThatASceneReadsAndClearsTogether) {
    for (const char* path : {"Desk/AfterLevel", "Desk/AfterNovel", "Loading/BackToDesk", "Desk/Nothing"}) {
        // Desk/Nothing is not a declared hook. Setting it from code is ignored without an error,
        // whereas a wrong path in content is refused, as the next test shows.
        SceneHook::SetHookAtPath(path, true);
    }
    SceneHook::SetHookAtPath("Desk/AfterNovel", false);
    EXPECT_FALSE(SceneHook::GetHookAtPath("Desk/Nothing"));

    LoadScene(R"(
- name: Reader
  SceneHookReader:
    sceneHookEvents:
      - {sceneHookPath: Desk/ChapterStart, hookCondition: true}
      - {sceneHookPath: Desk/AfterLevel, hookCondition: true}
      - {sceneHookPath: Desk/AfterNovel, hookCondition: false}
)");
    // Three readers, two passes: ChapterStart was not raised, AfterLevel was, and AfterNovel asks
    // for a flag that is down. The reference matters, as a listener on a copy would not be called.
    for (auto& event : At<SceneHookReader>("Reader")->sceneHookEvents) {
        Note(event.onConditionPass, event.sceneHookPath.path);
    }
    RunFrames(1);
    EXPECT_THAT(heard, ElementsAre("Desk/AfterLevel", "Desk/AfterNovel"));

    SceneHook::ResetAllHooks("Desk");
    EXPECT_FALSE(SceneHook::GetHookAtPath("Desk/AfterLevel"));
    EXPECT_TRUE(SceneHook::GetHookAtPath("Loading/BackToDesk"));
}

TEST_F(SceneTools, AMisspeltHookIsRefusedAtLoad) {
    // A wrong letter case, an unknown group, and a group without a hook.
    for (const char* path : {"Desk/Afterlevel", "Dusk/AfterLevel", "Desk"}) {
        EXPECT_THROW(ReadAs<SceneHookPath>(Node::Parse(path, "hook.yaml")), ContentError) << path;
    }
    EXPECT_THROW(ReadAs<SceneHookName>(Node::Parse("Dusk", "hook.yaml")), ContentError);
}

TEST_F(SceneTools, ASequenceRunsOnGameTimeAndIgnoresCallsMeanwhile) {
    const auto caller = MakeSequence();
    caller->Call(done);
    // Ignored because the sequence is running. Had it been accepted, start or done would be heard
    // twice.
    caller->Call(done);
    // A full second passes with the time scale at zero and must not count towards the stage's half
    // second.
    Clock::Get().timeScale = 0;
    RunSeconds(1);
    Clock::Get().timeScale = 1;
    // The 29 frames fall just short of half a second. The 30th reaches the first stage, and the
    // one after it reaches the last and then runs the callback.
    RunFrames(29);
    EXPECT_THAT(TakeHeard(), ElementsAre("start"));
    RunFrames(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("first"));
    RunFrames(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("last", "done"));

    // The run that has already ended counts, so not even the start event is heard.
    caller->callOnce = true;
    caller->Call();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SceneTools, AnInterruptedSequenceDropsItsCallbackAndCanStartAgain) {
    const auto caller = MakeSequence();
    caller->Call(done);
    // Stopping with true still raises the last event but drops the callback. The second stop finds
    // nothing running and is silent.
    caller->Stop(true);
    caller->Stop(true);
    EXPECT_THAT(TakeHeard(), ElementsAre("start", "last"));

    caller->Call(done);
    // Switching the object off ends the run without any event, so the first start in the list
    // below has no follow-up.
    caller->GetObject().SetActive(false);
    caller->GetObject().SetActive(true);
    // Stopping from within the last event comes just before the callback would run, which is why
    // done is missing from the list.
    caller->LastEvent().Add(this, [caller] { caller->Stop(false); });
    caller->Call(done);
    RunSeconds(1);
    EXPECT_THAT(heard, ElementsAre("start", "start", "first", "last"));
}

TEST_F(SceneTools, AFeatureOpensItsGatesOnce) {
    LoadScene(R"(
- name: Gate
  GameFeatureChecker: {featureName: Telescope, checkOnStart: true}
  GameFeatureUnlockListener:
    events: [{featureName: Telescope, onFeatureUnlock: [.: GameFeatureChecker.Check]}]
)");
    Note(At<GameFeatureChecker>("Gate")->onCheckPass, "pass");
    Note(At<GameFeatureChecker>("Gate")->onCheckFail, "fail");
    RunFrames(1);
    // Photo must not open the gate for Telescope, and the second Telescope must not raise the
    // event again.
    for (const char* feature : {"Photo", "Telescope", "Telescope"}) GameFeatureStore::Instance->AddFeature(feature);
    EXPECT_THAT(heard, ElementsAre("fail", "pass"));
}

TEST_F(SceneTools, ATutorialShowsUntilItsMarkerIsSetInItsOwnScene) {
    AddContent("scenes/Lesson.yaml",
               "- {name: Hint, TutorialMarkerReader: {markerId: 63, checkOnStart: true}, TutorialMarkerSetter: "
               "{markerId: 31}}");
    const auto markers = TutorialMarkerManager::Instance;
    // Neither of these may hide the hint: one sets a marker in another scene, the other a
    // different marker in the right scene.
    markers->SetMarkerFromScene("Elsewhere", 31);
    markers->SetMarkerFromScene("Lesson", 0);

    // The first visit shows the hint and sets the marker, and the second must stay silent. The
    // reader asks for 63 and the setter sets 31, so the two ids have to meet in one marker.
    for (int visit = 0; visit < 2; ++visit) {
        Scenes::Get().LoadNow("Lesson");
        Note(At<TutorialMarkerReader>("Hint")->onMarkerOffDetected, "show");
        Note(At<TutorialMarkerSetter>("Hint")->onMarkerTurnOn, "set");
        RunFrames(1);
        At<TutorialMarkerSetter>("Hint")->Set();
        At<TutorialMarkerSetter>("Hint")->Set();
        // Sends the markers through their saved form, so the second visit depends on what was
        // restored.
        markers->Load(markers->Serialize());
    }
    EXPECT_THAT(heard, ElementsAre("show", "set"));
}

}  // namespace
}  // namespace Quorvel
