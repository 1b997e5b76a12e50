/*
 * Runs the prologue in two routines, with the player's presses between them. Start launches Enter,
 * which clears the overlay, loads the story and shows the first line through the same
 * HandleClickScreen that serves the presses. When the story has no line left, that method launches
 * Leave, which fades out and holds TitleScene back until HandleFadeOutComplete has been called.
 */
#include "game/director/pre_level_manager.h"

#include "engine/audio/playlist.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "game/director/game_director.h"
#include "game/save/data_store_manager.h"

namespace Quorvel {
namespace {

// How much longer than the entry the picture and the rain take to go.
constexpr float kExitFadeFactor = 1.33f;
constexpr float kRainFadeFactor = 1.65f;

Ref<Playlist> Rain() {
    return Playlist::Named("RainPlaylistController");
}

}  // namespace

void PreLevelManager::Describe(Schema<PreLevelManager>& schema) {
    schema.Field("overlayRect", &PreLevelManager::overlayRect)
        .Field("enterDelayTime", &PreLevelManager::enterDelayTime)
        .Field("overlayFadeTime", &PreLevelManager::overlayFadeTime)
        .Field("textInDelayTime", &PreLevelManager::textInDelayTime)
        .Required("storyName", &PreLevelManager::storyName)
        .Event("onStartTextIn", &PreLevelManager::onStartTextIn)
        .Field("displayText", &PreLevelManager::displayText)
        .Event("onStartFadeOut", &PreLevelManager::onStartFadeOut)
        .Required("chapterStartHook", &PreLevelManager::chapterStartHook)
        .Operation("HandleClickScreen", &PreLevelManager::HandleClickScreen)
        .Operation("HandleFadeOutComplete", &PreLevelManager::HandleFadeOutComplete);
}

void PreLevelManager::Start() {
    StartRoutine(Enter());
    GameDirector::Instance->SetCurrentScene(GameDirector::Scene::PreLevel);
    DataStoreManager::Instance->DelaySaveToDisk();
}

Routine PreLevelManager::Enter() {
    co_await Seconds(enterDelayTime);
    Rain()->FadeToVolume(1, overlayFadeTime);
    const Tween fade = TweenAlpha(overlayRect, 0, overlayFadeTime);
    co_await While(fade);
    overlayRect->GetObject().SetActive(false);

    co_await Seconds(textInDelayTime);
    // Set only now, so a press during the entry finds null and is ignored.
    _story = StoryManager::Instance;
    _story->LoadStory(storyName);
    onStartTextIn.Raise();
    HandleClickScreen();
}

void PreLevelManager::HandleClickScreen() {
    if (!_story) return;
    // A press on a line still being typed completes it and takes no new one from the story.
    if (displayText->Typing()) return displayText->Skip();

    if (const auto line = _story->GetNextLine()) {
        displayText->PlayText(PerformCodeParser::Parse(TrimEnd(*line, "\n")));
    } else {
        // Cleared before the exit starts, so that a further press cannot start a second one.
        _story = nullptr;
        StartRoutine(Leave());
    }
}

Routine PreLevelManager::Leave() {
    onStartFadeOut.Raise();
    overlayRect->GetObject().SetActive(true);
    // With the default overlayFadeTime of 1.5, the picture takes 1.995 seconds and the rain 2.475.
    TweenAlpha(overlayRect, 1, overlayFadeTime * kExitFadeFactor);
    Rain()->FadeToVolume(0, overlayFadeTime * kRainFadeFactor);

    const Ref<SceneLoad> load = Scenes::Get().LoadHeld(this, "TitleScene");
    co_await Until(_allowLoadNextLevel);
    // Set before the held scene is let in, so that the flag is there when that scene starts.
    SceneHook::SetHookAtPath(chapterStartHook, true);
    load->Allow();
}

}  // namespace Quorvel
