#pragma once

#include <vector>

#include "engine/assets/localized_string.h"
#include "engine/camera/virtual_camera.h"
#include "game/prelude.h"

namespace Quorvel {

class StarBridge;

/// Shows the player a bridge as it opens. The `PeriodEventCaller` on its object is the script: its stages switch the
/// camera, and call `ActivateBridge` and `Notify`.
class StarBridgeActivation : public Component {
public:
    static void Describe(Schema<StarBridgeActivation>& schema);

    /// Bridges that are asked for while the sequence runs open along with the first; the camera shows the last.
    void Activate(Ref<Object> target);
    void ActivateBridge();
    void Notify();

    Ref<VirtualCamera> activateCam;
    LocalizedString notificationString;

private:
    std::vector<Ref<StarBridge>> _bridgesToActivate;
};

}  // namespace Quorvel
