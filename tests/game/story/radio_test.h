#pragma once

#include "engine/core/files.h"
#include "engine/input/move_input.h"
#include "game/director/game_director.h"
#include "game/director/qv_flow_manager.h"
#include "game/game_test.h"
#include "game/level/qv_player_controller.h"
#include "game/story/qv_talkie_brain.h"

namespace Quorvel {

/// The shipped gameplay scene, with a small level and a small story in place of the chapter's.
class RadioTest : public GameTest {
protected:
    static inline const Vec2 kChooser{20, 0};
    static inline const Vec2 kCommander{40, 0};
    static inline const Vec2 kWinner{60, 0};
    static inline const Vec2 kMute{80, 0};

    RadioTest() {
        AddContent("stories/main.json", ReadFile("tests/fixtures/stories/radio.json"));
        AddContent("scenes/LevelFirstEcho.yaml", ReadFile("tests/fixtures/scenes/RadioRange.yaml"));
        AddContent("scenes/LoadingScene.yaml", "- name: Card");
    }

    void SetUp() override {
        GameTest::SetUp();
        GameDirector::Instance->SetCurrentQuest("FirstEcho", false);
        EnterLevel();
    }

    void EnterLevel() {
        SceneHook::SetHookAtPath("Gameplay/Transition", true);
        Scenes::Get().LoadNow("QuorvelScene");
        ASSERT_TRUE(RunUntil([] { return QVFlowManager::Instance->TransitionInComplete(); }));
    }

    /// False if the condition has not come about in this time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 20) {
        for (; seconds > 0 && !condition(); seconds -= kFrame) RunFrames(1);
        return condition();
    }

    bool WaitFor(std::string_view words) {
        return RunUntil([words] { return Shows(words); });
    }

    /// Waits at a satellite until it has answered.
    void Call(Vec2 satellite) {
        craft->Teleport(satellite);
        RunSeconds(2.1f);
    }

    /// Hears the dialogue out, and leaves it.
    void HangUp() {
        ASSERT_TRUE(WaitFor("点任一按钮返回"));
        ASSERT_TRUE(Tap("C"));
        RunSeconds(0.7f);
    }

    static bool HasInput() { return craft->Get<MoveInput>()->IsEnabled(); }

    static inline const Ref<QVPlayerController>& craft = QVPlayerController::Instance;
    static inline const Ref<QVTalkieBrain>& brain = QVTalkieBrain::Instance;
};

}  // namespace Quorvel
