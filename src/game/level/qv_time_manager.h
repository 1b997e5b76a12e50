#pragma once

#include "game/prelude.h"

namespace Quorvel {

/// The one writer of the time scale. It stops game time under the pause menu, and for short hit-stops.
class QVTimeManager : public Behaviour {
public:
    static constexpr float kFrameLength = 1.0f / 60;

    static inline Ref<QVTimeManager> Instance;

    static void Describe(Schema<QVTimeManager>& schema);

    /// These hold and release the sound as well.
    void Pause() { SetPause(true); }
    void Unpause() { SetPause(false); }
    bool IsPause() const { return _isPause; }

    /// Stops game time for this many sixtieths of a real second, on top of any freeze that is running.
    void Freeze(int frame) { _freezeTimer += static_cast<float>(frame) * kFrameLength; }

private:
    void Awake() override { Instance = this; }
    void Start() override;
    void Update() override;
    void OnDisable() override { Clock::Get().timeScale = 1; }
    void OnDestroy() override;

    void SetPause(bool pause);

    bool _isPause = false;
    float _freezeTimer = 0;
    float _cacheTimeScale = 1;
};

}  // namespace Quorvel
