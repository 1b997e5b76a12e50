/*
 * Scales drags into camera turns and looks for a label near the centre of the view. A drag locks
 * the camera's rotation and cancels the inspection, its updates go to Rotate, and its end unlocks
 * again. The label search runs apart from this, in LateUpdate, and its result is kept for callers
 * to read.
 */
#include "game/observation/player_controller.h"

#include "engine/core/screen.h"
#include "game/observation/satellite_info_ui.h"
#include "game/observation/satellite_manager.h"

namespace Quorvel {
namespace {

constexpr float kEvenFrameTime = 1.0f / 60;

}  // namespace

void PlayerController::Describe(Schema<PlayerController>& schema) {
    schema.Field("dragSensitivity", &PlayerController::dragSensitivity)
        .Field("referenceDPI", &PlayerController::referenceDPI)
        .Field("evenDrag", &PlayerController::evenDrag)
        .Field("revertControl", &PlayerController::revertControl)
        .Field("cameraController", &PlayerController::cameraController)
        .Field("satelliteInfoParent", &PlayerController::satelliteInfoParent)
        .Field("snapRadius", &PlayerController::snapRadius)
        .Operation("HandleDragBegin", &PlayerController::HandleDragBegin)
        .Operation("HandleDragUpdate", &PlayerController::HandleDragUpdate)
        .Operation("HandleDragEnd", &PlayerController::HandleDragEnd);
}

void PlayerController::HandleDragBegin() {
    cameraController->LockRotation();
    SatelliteManager::Instance->CancelInspect();
}

void PlayerController::HandleDragUpdate(Vec2 delta) {
    // Both axes are divided by the width, so a pixel counts the same until dragSensitivity weighs
    // them.
    const Vec2 widths = delta / static_cast<float>(Screen::Get().size.x);
    const Vec2 turn = dragSensitivity * (revertControl ? -widths : widths) * DeviceFactor();
    cameraController->Rotate(turn.x, -turn.y);
}

float PlayerController::DeviceFactor() const {
    // With the default sensitivity, a drag over a tenth of the width then turns 17000 * 0.1 / 60,
    // about 28 degrees.
    if (evenDrag) return kEvenFrameTime;
    const float dpi = Screen::Get().dpi;
    return DeltaTime() * (dpi > 0 ? referenceDPI / dpi : 1);
}

Ref<Rect> PlayerController::FindSnapLabel() const {
    const Bounds snapBox = Bounds::Around({}, Vec2(2 * snapRadius));
    for (const auto& child : satelliteInfoParent->Children()) {
        const Ref<SatelliteInfoUI> label = child->Get<SatelliteInfoUI>();
        // Child order decides between two labels in the box, not distance.
        if (label->IsShown() && snapBox.Contains(label->GetRect().anchoredPosition)) return &label->GetRect();
    }
    return nullptr;
}

}  // namespace Quorvel
