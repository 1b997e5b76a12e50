/*
 * Works out the time scale each frame from the pause flag and the freeze timer: 0 while either
 * holds, otherwise 1.
 */
#include "game/level/qv_time_manager.h"

#include "engine/audio/audio.h"
#include "game/ui/pause_menu.h"

namespace Quorvel {

void QVTimeManager::Describe(Schema<QVTimeManager>& schema) {
    schema.Operation("Pause", &QVTimeManager::Pause)
        .Operation("Unpause", &QVTimeManager::Unpause)
        .Operation("Freeze", &QVTimeManager::Freeze);
}

void QVTimeManager::Start() {
    PauseMenu::OnPause.Add(this, &QVTimeManager::Pause);
    PauseMenu::OnUnpause.Add(this, &QVTimeManager::Unpause);
}

void QVTimeManager::Update() {
    // A pause holds the timer, so the rest of a freeze still runs after the menu closes.
    const bool frozen = !_isPause && _freezeTimer > 0;
    // Game time stands still here, so only real time can end the freeze; 5 frames last about 0.083
    // seconds.
    if (frozen) _freezeTimer -= RealDeltaTime();

    const float scale = _isPause || frozen ? 0 : 1;
    if (std::exchange(_cacheTimeScale, scale) != scale) Clock::Get().timeScale = scale;
}

void QVTimeManager::OnDestroy() {
    // A level that is left from the pause menu is gone before the menu closes.
    if (_isPause) Unpause();
}

void QVTimeManager::SetPause(bool pause) {
    _isPause = pause;
    Audio::Get().paused = pause;
}

}  // namespace Quorvel
