#pragma once

#include "engine/camera/virtual_camera.h"
#include "game/prelude.h"

namespace Quorvel {

class QVPlayerController;

/// The lens of the camera that follows the craft: it widens with speed, zooms with the level's transitions, and jumps
/// along when the craft is teleported.
class PlayerFollowCamera : public Behaviour {
public:
    static void Describe(Schema<PlayerFollowCamera>& schema);

    void PlayTransitionIn();
    void PlayTransitionOut();

    float lensStartOrthoSize = 6.5f;  ///< Where the zoom-in starts and the zoom-out ends.
    float transitionInTime = 0.5f;
    float transitionOutTime = 1;
    float speedOrthoSizeDelta = 0.8f;  ///< Added at top speed.
    float speedOrthoSizeLerpSpeed = 3.5f;

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void HandlePlayerTeleport(Vec2 deltaPos);
    void UpdateLensOrthoSize(float size) { _baseOrthoSize = size; }

    Ref<VirtualCamera> _camera;
    Ref<QVPlayerController> _player;
    float _defaultOrthoSize = 0;
    float _baseOrthoSize = 0;
    float _speedOrthoSize = 0;
};

}  // namespace Quorvel
