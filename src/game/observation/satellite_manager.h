#pragma once

#include "engine/core/ref_list.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/observation/camera_controller.h"
#include "game/observation/satellite.h"
#include "game/observation/satellite_detail_panel.h"
#include "game/prelude.h"

namespace Quorvel {

/// Runs the observation view: labels the satellites, and leads from an inspection through a communication to the
/// round that it costs them all.
class SatelliteManager : public Component {
public:
    static inline Ref<SatelliteManager> Instance;

    static void Describe(Schema<SatelliteManager>& schema);

    void Register(Ref<Satellite> satellite);

    // Neither does anything while the communication panel is open.
    void Inspect(Ref<Satellite> satellite);
    void CancelInspect();

    Template satelliteInfoUI;
    Ref<Canvas> satelliteCanvas;
    Ref<SatelliteDetailPanel> detailPanel;
    Ref<CameraController> cameraController;

private:
    void Awake() override { Instance = this; }
    void Start() override;

    void HandleConfirmCom(Ref<Satellite> target);
    void HandleEndCom();
    void HandleTimePass();

    bool _inspecting = false;
    RefList<Satellite> _satellites;
};

}  // namespace Quorvel
