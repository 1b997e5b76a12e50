/*
 * Hands the observation view's component types to the registry in one function, grouped as
 * satellites and their panels, camera and controls, the communication screen, and the sky with its
 * hills.
 */
#include "game/components.h"

#include "game/observation/camera_controller.h"
#include "game/observation/canvas_input_target.h"
#include "game/observation/com_message_ui.h"
#include "game/observation/com_reply_panel.h"
#include "game/observation/com_scroll_view.h"
#include "game/observation/communication_panel.h"
#include "game/observation/hill_range.h"
#include "game/observation/horizontal_calibration.h"
#include "game/observation/milky_way.h"
#include "game/observation/player_controller.h"
#include "game/observation/satellite.h"
#include "game/observation/satellite_detail_panel.h"
#include "game/observation/satellite_info_ui.h"
#include "game/observation/satellite_manager.h"
#include "game/observation/scan_crosshair.h"
#include "game/observation/scan_window_manager.h"
#include "game/observation/sky_dome.h"
#include "game/observation/star_field.h"

namespace Quorvel {

// The calls only list types, so a new component of this view needs both its header above and its
// name in one of these lists. The function keeps no state of its own.
void RegisterObservationComponents(Registry& registry) {
    registry.Add<Satellite, SatelliteManager, ScanWindowManager, SatelliteInfoUI, SatelliteDetailPanel>();
    registry.Add<CameraController, PlayerController, CanvasInputTarget, HorizontalCalibration, ScanCrosshair>();
    registry.Add<CommunicationPanel, ComMessageUI, ComReplyPanel, ComScrollView>();
    registry.Add<SkyDome, MilkyWay, StarField, HillRange>();
}

}  // namespace Quorvel
