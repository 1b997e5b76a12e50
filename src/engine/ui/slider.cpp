/*
 * Turns the pointer's horizontal place on the track into a value, and the value into anchors for
 * the handle and the fill. Pressing and dragging both go through MoveTo and SetValue, which raises
 * the event.
 */
#include "engine/ui/slider.h"

namespace engine {
namespace {

/// How many times a smooth slider ticks from end to end.
constexpr float kSmoothNotches = 10;

}  // namespace

void Slider::Describe(Schema<Slider>& schema) {
    schema.Extends<Selectable>()
        .Field("min", &Slider::_min)
        .Field("max", &Slider::_max)
        .Field("wholeNumbers", &Slider::_wholeNumbers)
        .Field("value", &Slider::SetValueWithoutNotify)
        .Optional("fill", &Slider::_fill)
        .Field("handle", &Slider::_handle)
        .Event("onValueChanged", &Slider::onValueChanged);
}

// Rounds and clamps on each read, since `_value` stays raw. With whole numbers from 0 to 4, a raw
// 2.6 reads as 3 and a raw 7 as 4.
float Slider::Value() const {
    return glm::clamp(_wholeNumbers ? static_cast<float>(RoundToInt(_value)) : _value, _min, _max);
}

void Slider::SetValue(float value) {
    const float before = Value();
    SetValueWithoutNotify(value);
    // Compares the values as read, so a whole-number slider going from 2.1 to 2.3 raises nothing.
    if (Value() != before) onValueChanged.Raise(Value());
}

void Slider::SetValueWithoutNotify(float value) {
    _value = value;
    if (_fill) _fill->anchorMax.x = Fraction();
    if (_handle) _handle->anchorMin.x = _handle->anchorMax.x = Fraction();
}

void Slider::Awake() {
    // Must come before the base Awake, which would otherwise choose the graphic on the slider's
    // own object.
    if (!targetGraphic) targetGraphic = _handle->Find<Graphic>();
    Selectable::Awake();
    SetValueWithoutNotify(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable()) return;
    PlaySound();
    MoveTo(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const int before = Notch();
    MoveTo(event.position);
    if (Notch() != before) PlaySound();
}

void Slider::MoveTo(Vec2 screenPoint) {
    Rect& track = _handle->Parent() ? *_handle->Parent() : GetRect();
    const Bounds span = track.LocalBounds();
    if (span.Extent().x <= 0) return;
    SetValue(Lerp(_min, _max, (track.ScreenToLocal(screenPoint).x - span.min.x) / span.Extent().x));
}

float Slider::Fraction() const {
    // An empty range gives 0 instead of a division by zero.
    return _max > _min ? (Value() - _min) / (_max - _min) : 0;
}

// A smooth slider at a fraction of 0.34 is in notch 3, and at 0.36 in notch 4, so that drag ticks
// once.
int Slider::Notch() const {
    return RoundToInt(_wholeNumbers ? Value() : Fraction() * kSmoothNotches);
}

}  // namespace engine
