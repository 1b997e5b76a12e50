#pragma once

#include "engine/ui/rect.h"
#include "game/observation/camera_controller.h"
#include "game/prelude.h"

namespace Quorvel {

/// The observer's hand: makes turns of the camera out of drags, and knows which label is in the middle of the view.
class PlayerController : public Behaviour {
public:
    static void Describe(Schema<PlayerController>& schema);

    /// Any touch stops the glide and ends an inspection.
    void HandleDragBegin();

    /// `delta` is in screen pixels.
    void HandleDragUpdate(Vec2 delta);
    void HandleDragEnd() { cameraController->UnlockRotation(); }

    /// The first shown label within `snapRadius` of the centre along both axes, if there is one.
    Ref<Rect> SnapInfoUITransform() const { return _snapInfoUITransform; }

    /// Degrees for a drag across the screen's width, for each second of frame time.
    Vec2 dragSensitivity{17000, 8000};
    float referenceDPI = 72;

    /// A drag turns as far as it would at 60 frames a second and `referenceDPI`, whatever they really are.
    bool evenDrag = false;
    bool revertControl = false;
    Ref<CameraController> cameraController;
    Ref<Object> satelliteInfoParent;
    float snapRadius = 90;

private:
    void LateUpdate() override { _snapInfoUITransform = FindSnapLabel(); }

    float DeviceFactor() const;
    Ref<Rect> FindSnapLabel() const;

    Ref<Rect> _snapInfoUITransform;
};

}  // namespace Quorvel
