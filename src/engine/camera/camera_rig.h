#pragma once

#include <vector>

#include "engine/camera/camera_brain.h"
#include "engine/camera/impulse_source.h"
#include "engine/camera/parallax.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/ref_list.h"
#include "engine/core/service.h"

namespace engine {

/// Brings the brain, the virtual cameras and the impulses together, once everything else has moved, and then places
/// the far scenery.
class CameraRig : public Service<CameraRig> {
public:
    void Advance();

private:
    friend class CameraBrain;
    friend class ImpulseSource;
    friend class Parallax;
    friend class VirtualCamera;

    struct Impulse {
        float Age() const;

        Ref<ImpulseSource> source;
        double startTime;
    };

    Vec2 Shake() const;

    Ref<CameraBrain> _brain;
    RefList<VirtualCamera> _cameras;  ///< In the order in which they were enabled.
    std::vector<Impulse> _impulses;
    RefList<Parallax> _scenery;
};

}  // namespace engine
