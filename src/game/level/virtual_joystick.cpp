/*
 * Turns one finger's offset from a floating stick into a move value, and animates the stick as it
 * is held, let go of and hidden. A press moves the stick under the finger and records its id,
 * which later drags and releases must match. Release plays the exit tween, waits, and then brings
 * a faint placeholder back to the home position. All these fades share _holdTween, so each one
 * cancels the one before, and UpdateHoldEllipse and UpdateRingEllipse do the drawing.
 */
#include "game/level/virtual_joystick.h"

#include "game/save/game_settings.h"

namespace Quorvel {

constexpr float kHoldTime = 0.3f;
constexpr float kPlaceholderAlpha = 0.45f;
constexpr float kPlaceholderFadeTime = 0.45f;

// As the stick is taken hold of, its base closes in from a wide, thin ring.
constexpr float kOpenSize = 65;
constexpr float kHeldSize = 50;
constexpr float kHeldLineWeight = 15;
constexpr float kOpenRangeScale = 1.25f;

// How much sooner than their movement ends the stick and its ring are fully seen.
constexpr float kHoldFadeRate = 3;
constexpr float kRingFadeRate = 4;

void VirtualJoystick::Describe(Schema<VirtualJoystick>& schema) {
    schema.Extends<OnScreenControl>()
        .Needs<Rect>()
        .Needs<CanvasGroup>()
        .Field("holdEllipse", &VirtualJoystick::holdEllipse)
        .Field("ringEllipse", &VirtualJoystick::ringEllipse)
        .Field("rangeIndicatorImage", &VirtualJoystick::rangeIndicatorImage)
        .Field("inputAreaRect", &VirtualJoystick::inputAreaRect)
        .Field("minInputRadius", &VirtualJoystick::minInputRadius)
        .Field("maxInputRadius", &VirtualJoystick::maxInputRadius)
        .Field("fixPosition", &VirtualJoystick::fixPosition)
        .Field("dragRadiusDelta", &VirtualJoystick::dragRadiusDelta)
        .Field("clampToParent", &VirtualJoystick::clampToParent)
        .Field("waitBeforeShowPlaceholder", &VirtualJoystick::waitBeforeShowPlaceholder)
        .Operation("HandlePointerDown", &VirtualJoystick::HandlePointerDown)
        .Operation("HandleDrag", &VirtualJoystick::HandleDrag)
        .Operation("HandlePointerUp", &VirtualJoystick::HandlePointerUp)
        .Operation("Hide", &VirtualJoystick::Hide)
        .Operation("Show", &VirtualJoystick::Show)
        .Operation("ShowPlaceholder", &VirtualJoystick::ShowPlaceholder);
}

void VirtualJoystick::HandlePointerDown(const PointerEvent& eventData) {
    if (_hideState || _pointerId) return;
    _pointerId = eventData.id;
    // A return still waiting from the last release would otherwise move the stick home from under
    // the new finger.
    _placeholderRoutine.Stop();
    // The position is anchored at the parent's centre, so the centre of its bounds is taken off
    // the local point.
    _rect->anchoredPosition = _parent->ScreenToLocal(eventData.position) - _parent->LocalBounds().Center();
    _holdTween.Cancel();
    _holdTween = TweenValue(0, 1, kHoldTime, &VirtualJoystick::UpdateHoldEllipse).Ease(Ease::OutCubic);
    UpdateRingEllipse({});
}

void VirtualJoystick::HandleDrag(const PointerEvent& eventData) {
    // An empty id equals no pointer's id, so drags are also ignored after a release or Hide.
    if (_pointerId != eventData.id) return;
    Vec2 offset = _rect->ScreenToLocal(eventData.position);
    // The stick's own move comes off the offset, which is then measured from its new centre. With
    // the default radii, a finger 100 away pulls the stick by 100 - 50 - 15 = 35 if no clamp cuts
    // in, leaving 65.
    if (!fixPosition) offset -= PullAlong(offset);

    const Vec2 deflection = offset / maxInputRadius;
    // Offsets shorter than minInputRadius send zero. Beyond that the value isn't rescaled: with
    // the defaults it starts at 5 / 50 = 0.1, and it is capped at length 1.
    SendValueToControl(glm::length(offset) < minInputRadius ? Vec2() : ClampLength(deflection, 1));
    UpdateRingEllipse(deflection);
}

void VirtualJoystick::HandlePointerUp(const PointerEvent& eventData) {
    if (_pointerId != eventData.id) return;
    _pointerId.reset();
    PlayExitTween(true);
    SendValueToControl({});
}

void VirtualJoystick::Hide() {
    if (std::exchange(_hideState, true)) return;
    _pointerId.reset();

    // A stick that is waiting to come back has faded out already.
    if (!_placeholderRoutine.IsRunning()) PlayExitTween(false);
    // Has to follow the check above, which reads whether the routine is running. Stopping it keeps
    // the placeholder from appearing while the stick is hidden.
    _placeholderRoutine.Stop();
    SendValueToControl({});
    inputAreaRect->pointerTarget = false;
}

void VirtualJoystick::Show() {
    if (!std::exchange(_hideState, false)) return;
    inputAreaRect->pointerTarget = true;
    ShowPlaceholder();
}

void VirtualJoystick::ShowPlaceholder() {
    // This also sets the group's alpha to 1, so the alpha of 0 that the fade starts from must be
    // set after it.
    UpdateHoldEllipse(1);
    UpdateRingEllipse({});
    _rect->anchoredPosition = {};
    _canvasGroup->alpha = 0;
    _holdTween.Cancel();
    _holdTween = TweenAlpha(_canvasGroup, kPlaceholderAlpha, kPlaceholderFadeTime);
}

void VirtualJoystick::Awake() {
    Current = this;
    _rect = Get<Rect>();
    _parent = _rect->Parent();
    _canvasGroup = Get<CanvasGroup>();
    _ringCanvasGroup = ringEllipse->Get<CanvasGroup>();
    // The radius is doubled into a width and height, and a negative radius gives size 0.
    rangeIndicatorImage->GetRect().SetSize(Vec2(std::max(2 * maxInputRadius, 0.0f)));
    SendValueToControl({});
    ShowPlaceholder();
}

void VirtualJoystick::Start() {
    fixPosition = GameSettings::Instance->fixJoystick;
    GameSettings::OnChangeFixJoystick.Add(this, [this](bool fixed) { fixPosition = fixed; });
}

/// Moves the stick after a finger that has got too far away, and returns how far it went.
Vec2 VirtualJoystick::PullAlong(Vec2 offset) {
    // The finger may go dragRadiusDelta past the full radius before the stick follows.
    const float excess = glm::length(offset) - maxInputRadius - dragRadiusDelta;
    if (excess <= 0) return {};

    const Vec2 from = _rect->anchoredPosition;
    const Vec2 to = from + Normalized(offset) * excess;
    // Half the parent's size on either side of its centre, which keeps the stick's centre inside
    // the parent.
    const Vec2 limit = _parent->GetSize() / 2.0f;
    _rect->anchoredPosition = clampToParent ? glm::clamp(to, -limit, limit) : to;
    // The clamp can shorten the move, so the distance really covered is returned rather than the
    // excess.
    return _rect->anchoredPosition - from;
}

void VirtualJoystick::PlayExitTween(bool showPlaceholder) {
    _holdTween.Cancel();
    _holdTween = TweenValue(1, 0, kHoldTime, &VirtualJoystick::UpdateHoldEllipse).Ease(Ease::OutCubic);
    // The wait starts only once the fade is done, so with the default delay the placeholder begins
    // to appear about 0.3 + 0.7 = 1 second after release. Cancelling the tween for a new press or
    // Hide is meant to drop this step too.
    if (showPlaceholder) _holdTween.OnComplete([this] { StartRoutine(_placeholderRoutine, ReturnPlaceholder()); });
}

Routine VirtualJoystick::ReturnPlaceholder() {
    co_await Seconds(waitBeforeShowPlaceholder);
    ShowPlaceholder();
}

void VirtualJoystick::UpdateHoldEllipse(float held) {
    holdEllipse->GetRect().SetSize(Vec2(Lerp(kOpenSize, kHeldSize, held)));
    holdEllipse->lineWeight = kHeldLineWeight * held;
    // Full alpha is reached when held is 1/3, well before the size settles.
    _canvasGroup->alpha = Clamp01(held * kHoldFadeRate);
    rangeIndicatorImage->GetObject().scale = Vec3(Lerp(kOpenRangeScale, 1.0f, held));
}

void VirtualJoystick::UpdateRingEllipse(Vec2 deflection) {
    const float amount = glm::length(deflection);
    const float deadZone = minInputRadius / maxInputRadius;
    // Measures the deflection from the edge of the dead zone. With the default radii that edge is
    // 0.1, and the ring is fully seen at 0.1 + 0.9 / 4 = 0.325. At rest the alpha is 0, so the
    // angle set below doesn't show.
    _ringCanvasGroup->alpha = Clamp01((amount - deadZone) / (1 - deadZone) * kRingFadeRate);
    ringEllipse->GetObject().SetAngle(SignedAngle({0, 1}, Normalized(deflection)));
    // The diameter follows the finger between the dead zone and full range, 10 to 100 with the
    // default radii.
    ringEllipse->GetRect().SetSize(Vec2(2 * maxInputRadius * std::max(deadZone, std::min(amount, 1.0f))));
}

}  // namespace Quorvel
