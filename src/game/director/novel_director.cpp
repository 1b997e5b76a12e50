/*
 * Presents the pending novel and then returns to the desk. `Start` loads the cutscene's data and
 * announces it, and `PlayStory` later starts the text. `HandleStoryEnd` clears the pending name
 * and begins loading the desk, which appears only once it is ready and `AllowNextSceneLoad` has
 * been called.
 */
#include "game/director/novel_director.h"

#include "engine/scene/scenes.h"
#include "game/dialogue_ui/novel_bottom_info.h"
#include "game/director/game_director.h"
#include "game/story/novel_story_player.h"

namespace Quorvel {

void NovelDirector::Describe(Schema<NovelDirector>& schema) {
    schema.Field("storyPlayer", &NovelDirector::storyPlayer)
        .Field("bottomInfo", &NovelDirector::bottomInfo)
        .Required("afterNovelHook", &NovelDirector::afterNovelHook)
        .Field("dataPathFormat", &NovelDirector::dataPathFormat)
        .Event("onStoryStart", &NovelDirector::onStoryStart)
        .Event("onStoryEnd", &NovelDirector::onStoryEnd)
        .Operation("PlayStory", &NovelDirector::PlayStory)
        .Operation("HandleStoryEnd", &NovelDirector::HandleStoryEnd)
        .Operation("AllowNextSceneLoad", &NovelDirector::AllowNextSceneLoad);
}

void NovelDirector::Start() {
    SceneHook::SetHookAtPath(afterNovelHook, true);
    const std::string& novel = GameDirector::Instance->NovelToPlay();
    // With the default format, a novel named `Rain` is loaded from `Novel/Rain`.
    if (!novel.empty()) Play(Assets::Get().Load<NovelCutsceneData>(Format(dataPathFormat, novel)));
}

void NovelDirector::Play(Asset<NovelCutsceneData> cutsceneData) {
    _currentCutscene = cutsceneData;
    bottomInfo->AddTag(cutsceneData->storyDetailTime.Resolve());
    bottomInfo->AddTag(cutsceneData->storyLocation.Resolve());
    bottomInfo->UpdateText();
    onStoryStart.Raise(*cutsceneData);
}

void NovelDirector::PlayStory() {
    storyPlayer->Play(_currentCutscene->storyName);
}

void NovelDirector::HandleStoryEnd() {
    onStoryEnd.Raise(*_currentCutscene);
    // A player who leaves for the title from here on is sent to the desk by `PortalSceneManager`,
    // which finds no novel pending.
    GameDirector::Instance->ClearNovelToPlay();
    StartRoutine(SwitchToDesk());
}

Routine NovelDirector::SwitchToDesk() {
    const Ref<SceneLoad> load = Scenes::Get().LoadHeld(this, "TitleScene");
    // Captures by reference, which holds because the coroutine's frame keeps `load` alive during
    // the wait.
    const auto mayLeave = [&] { return load->IsReady() && _allowNextSceneLoad; };
    co_await Until(mayLeave);
    load->Allow();
}

}  // namespace Quorvel
