#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/observation/satellite.h"
#include "game/prelude.h"

namespace Quorvel {

/// The card that names the inspected satellite, says how long it will stay, and offers to call it.
class SatelliteDetailPanel : public Behaviour {
public:
    static void Describe(Schema<SatelliteDetailPanel>& schema);

    void SetTarget(Ref<Satellite> target);
    void ClearTarget();

    /// Without a target it does nothing.
    void ConfirmCom();

    Ref<Text> nicknameText;
    Ref<Text> tipsText;
    Event<Ref<Satellite>> onConfirmCom;

private:
    void Awake() override;

    void SetShown(bool shown);

    Ref<CanvasGroup> _canvasGroup;
    Ref<Satellite> _inspectTarget;
    Tween _fade;
};

}  // namespace Quorvel
