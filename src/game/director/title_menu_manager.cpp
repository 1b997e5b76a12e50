/*
 * Plays the way out of the title menu once and then opens PortalScene. EnterGame starts the fades,
 * the piano and the scene load together, and nothing waits for a fade to end: the delays alone
 * keep them in order.
 */
#include "game/director/title_menu_manager.h"

#include "engine/audio/audio.h"
#include "engine/audio/playlist.h"
#include "engine/scene/scenes.h"

namespace Quorvel {
namespace {

// The groups are gone after 0.25 + 0.73 = 0.98 seconds, just before the cover starts at 1.05. It
// is complete at 2.35, well ahead of the switch at 4.02.
constexpr float kCoverDelay = 1.05f;
constexpr float kCoverTime = 1.3f;
constexpr float kHideDelay = 0.25f;
constexpr float kHideTime = 0.73f;
constexpr float kMusicFadeTime = 0.15f;
constexpr float kSwitchDelay = 4.02f;  ///< The piano's phrase has rung out by then.

}  // namespace

void TitleMenuManager::Describe(Schema<TitleMenuManager>& schema) {
    schema.Event("onEnterGame", &TitleMenuManager::onEnterGame)
        .Field("overlayImage", &TitleMenuManager::overlayImage)
        .Field("needHideGroups", &TitleMenuManager::needHideGroups)
        .Operation("EnterGame", &TitleMenuManager::EnterGame);
}

void TitleMenuManager::EnterGame() {
    if (std::exchange(_entering, true)) return;
    onEnterGame.Raise();

    overlayImage->GetObject().SetActive(true);
    TweenAlpha(overlayImage, 1, kCoverTime).Delay(kCoverDelay).Ease(Ease::InCubic);
    for (const Ref<CanvasGroup>& group : needHideGroups) {
        TweenAlpha(group, 0, kHideTime).Delay(kHideDelay).Ease(Ease::InCubic);
    }

    Audio::Get().Play(this, "PianoTransition");
    const Ref<Playlist> music = Playlist::Named("TitlePlaylistController");
    // Paused only once the fade is complete, so the music does not break off.
    music->FadeToVolume(0, kMusicFadeTime).OnComplete([music] { music->Pause(); });
    StartRoutine(SwitchToPortal());
}

Routine TitleMenuManager::SwitchToPortal() {
    // Requested before the wait, so that loading can use the time the animation takes.
    const Ref<SceneLoad> load = Scenes::Get().LoadHeld(this, "PortalScene");
    co_await Seconds(kSwitchDelay);
    load->Allow();
}

}  // namespace Quorvel
