#pragma once

#include "engine/render/camera.h"
#include "engine/render/device.h"

namespace engine {

/// Bloom and vignette. Both are worked out in one small picture, which is then laid over the camera's: together they
/// cost little more than one blended layer.
class PostProcessor {
public:
    void Apply(Device& device, const Camera& camera, const Texture& target, const Viewport& viewport);

private:
    Texture _bright{{1, 1}};
    Texture _blurredAcross{{1, 1}};
    Texture _veil{{1, 1}};
    DrawList _list;
};

}  // namespace engine
