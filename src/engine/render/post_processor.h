#pragma once

#include "engine/render/camera.h"
#include "engine/render/device.h"

namespace engine {

/// Bloom and vignette. Both are worked out in one small picture, which is then laid over the camera's: together they
/// cost little more than one blended layer.
class PostProcessor {
public:
    /// Works out the veil of that part of the picture.
    void Apply(Device& device, const Camera& camera, const Texture& target, const Viewport& viewport);

    /// Lays the veil over the part of the picture that it was worked out from.
    void LayOver(Device& device, const Texture& target, const Viewport& viewport);

    const Texture& Veil() const { return _veil; }

private:
    Texture _bright{{1, 1}};
    Texture _blurredAcross{{1, 1}};
    Texture _veil{{1, 1}};
    DrawList _list;
};

}  // namespace engine
