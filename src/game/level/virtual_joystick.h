#pragma once

#include <optional>

#include "engine/input/move_input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ellipse.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "game/prelude.h"

namespace Quorvel {

/// The touch stick. It appears under the finger that lands in its area, and turns that finger's offset into the move
/// input. Its rect is anchored and pivoted at the centre of its parent; all sizes are in canvas units.
class VirtualJoystick : public OnScreenControl {
public:
    static inline Ref<VirtualJoystick> Current;

    static void Describe(Schema<VirtualJoystick>& schema);

    /// For the input area's pointer events. The first finger holds the stick, and others are ignored.
    void HandlePointerDown(const PointerEvent& eventData);
    void HandleDrag(const PointerEvent& eventData);
    void HandlePointerUp(const PointerEvent& eventData);

    /// A hidden stick is let go of, and takes no input.
    void Hide();
    void Show();
    bool HideState() const { return _hideState; }

    /// Fades the resting stick in at its home.
    void ShowPlaceholder();

    Ref<Ellipse> holdEllipse;
    Ref<Ellipse> ringEllipse;  ///< Shows the direction; it has a canvas group of its own.
    Ref<Image> rangeIndicatorImage;
    Ref<Graphic> inputAreaRect;
    float minInputRadius = 5;
    float maxInputRadius = 50;
    bool fixPosition = false;    ///< Follows the player's setting. A stick that is not fixed is pulled along...
    float dragRadiusDelta = 15;  ///< ...by a finger that is this far beyond full deflection.
    bool clampToParent = true;
    float waitBeforeShowPlaceholder = 0.7f;

private:
    void Awake() override;
    void Start() override;

    Vec2 PullAlong(Vec2 offset);
    void PlayExitTween(bool showPlaceholder);
    Routine ReturnPlaceholder();
    void UpdateHoldEllipse(float held);
    void UpdateRingEllipse(Vec2 deflection);

    Ref<Rect> _rect;
    Ref<Rect> _parent;
    Ref<CanvasGroup> _canvasGroup;
    Ref<CanvasGroup> _ringCanvasGroup;
    std::optional<int> _pointerId;  ///< Of the finger that holds the stick.
    RoutineHandle _placeholderRoutine;
    Tween _holdTween;
    bool _hideState = false;
};

}  // namespace Quorvel
