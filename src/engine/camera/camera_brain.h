#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/core/ease.h"
#include "engine/core/ref_list.h"

namespace engine {

class Camera;

/// Gives the `Camera` on its object the shot of the live virtual camera, and blends on game time when another takes
/// over. The first one is cut to, and so is the successor of one that was destroyed. Only one brain works at a time.
///
///     CameraBrain: {blendTime: 0.8, blendEase: InOutCubic}
class CameraBrain : public Component {
public:
    static void Describe(Schema<CameraBrain>& schema);

    float blendTime = 1;
    Ease blendEase = Ease::InOutSine;

private:
    friend class CameraRig;

    void OnEnable() override;

    void Drive(RefList<VirtualCamera>& cameras, Vec2 shake);
    void SwitchTo(VirtualCamera& next);
    bool IsBlending() const { return _blendElapsed < _blendLength; }

    Ref<Camera> _camera;
    Ref<VirtualCamera> _live;
    Ref<VirtualCamera> _outgoing;  ///< Keeps `_blendFrom` moving for as long as it runs.
    Shot _shot;
    Shot _blendFrom;
    float _blendElapsed = 0;
    float _blendLength = 0;
};

}  // namespace engine
