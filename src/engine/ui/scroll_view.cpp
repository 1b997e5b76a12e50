#include "engine/ui/scroll_view.h"

#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Rates are per second and enter exact exponentials, so that the feel does not depend on the frame rate.
constexpr float kGlideFriction = 2.6f;
constexpr float kSpringRate = 14;
constexpr float kWheelRate = 18;
constexpr float kVelocityTrackingRate = 30;

constexpr float kWheelStep = 140;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.25f;

/// Rounding errors below this do not keep the view from being exactly at an end.
constexpr float kEndTolerance = 0.02f;

/// How closely the content follows the finger just beyond an end.
constexpr float kGive = 0.55f;

/// The share of the way that a decay at `rate` covers in this time.
float Decayed(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

/// The overshoot when the finger is `pull` beyond an end. It never reaches the length of the view.
float Stretch(float pull, float viewLength) {
    return pull * kGive * viewLength / (std::abs(pull) * kGive + viewLength);
}

float PullFor(float overshoot, float viewLength) {
    return overshoot * viewLength / (kGive * std::max(viewLength - std::abs(overshoot), 1.0f));
}

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Extends<Widget>()
        .Needs<RectMask>()
        .Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Event("onValueChanged", &ScrollView::onValueChanged);
}

float ScrollView::NormalizedPosition() {
    const Scroll scroll = Measure();
    if (scroll.range > 0) return scroll.offset / scroll.range;

    // Content that fits is at its beginning until it is pulled toward its end.
    return scroll.offset > 0 || (scroll.offset == 0 && !horizontal) ? 1 : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
    const Scroll scroll = Measure();
    MoveBy(position * scroll.range - scroll.offset);
    Halt();
}

Rect& ScrollView::Viewport() const {
    return content->Parent() ? *content->Parent() : GetRect();
}

ScrollView::Scroll ScrollView::Measure() {
    const Axis axis = GetAxis();
    const float contentLength = content->GetSize()[axis];
    const Bounds view = Viewport().PresentBounds();
    const float viewLength = std::max(view.Extent()[axis], 1.0f);
    const float spare = std::max(viewLength - contentLength, 0.0f);

    Scroll scroll{view.min[axis] - content->BoundsInParent().min[axis] + spare * content->pivot[axis],
                  std::max(contentLength - viewLength, 0.0f), viewLength};
    for (const float end : {0.0f, scroll.range}) {
        if (std::abs(scroll.offset - end) < kEndTolerance) scroll.offset = end;
    }
    return scroll;
}

void ScrollView::Update() {
    const float seconds = RealDeltaTime();
    if (seconds <= 0) return;

    if (_pointer) {
        const float speed = std::exchange(_draggedThisFrame, 0) / seconds;
        _velocity = Lerp(_velocity, speed, Decayed(kVelocityTrackingRate, seconds));
    } else if (const Scroll scroll = Measure(); scroll.Overshoot() != 0) {
        SpringBack(scroll.Overshoot(), seconds);
    } else if (_wheelDistance != 0) {
        FollowWheel(scroll, seconds);
    } else {
        Glide(seconds);
    }

    if (std::exchange(_reported, content->anchoredPosition) != content->anchoredPosition) {
        onValueChanged.Raise(NormalizedPosition());
    }
}

void ScrollView::FollowWheel(const Scroll& scroll, float seconds) {
    _wheelDistance = std::clamp(_wheelDistance, -scroll.offset, scroll.range - scroll.offset);
    const bool arriving = std::abs(_wheelDistance) < kRestDistance;
    const float step = _wheelDistance * (arriving ? 1 : Decayed(kWheelRate, seconds));
    MoveBy(step);
    _wheelDistance -= step;
}

// A critically damped spring: it takes the speed of a glide into a bounce, and comes back without swinging.
void ScrollView::SpringBack(float overshoot, float seconds) {
    const float push = _velocity + kSpringRate * overshoot;
    const float left = 1 - Decayed(kSpringRate, seconds);
    float next = (overshoot + push * seconds) * left;
    _velocity = (_velocity - kSpringRate * push * seconds) * left;
    if (std::abs(next) < kRestDistance && std::abs(_velocity) < kRestSpeed) next = _velocity = 0;
    MoveBy(next - overshoot);
}

void ScrollView::Glide(float seconds) {
    if (std::abs(_velocity) < kRestSpeed) _velocity = 0;
    const float lost = _velocity * Decayed(kGlideFriction, seconds);
    MoveBy(lost / kGlideFriction);
    _velocity -= lost;
}

// The latest finger takes over, and starts from where the content stands.
void ScrollView::OnDragBegin(const PointerEvent& event) {
    _pointer = event.id;
    _dragPoint = Viewport().ScreenToLocal(event.position - event.delta)[GetAxis()];
    _draggedThisFrame = 0;
    Halt();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (event.id != _pointer) return;
    const float point = Viewport().ScreenToLocal(event.position)[GetAxis()];
    const float moved = std::exchange(_dragPoint, point) - point;

    const Scroll before = Measure();
    Scroll finger = before;
    finger.offset += PullFor(before.Overshoot(), before.viewLength) - before.Overshoot() + moved;
    const float offset = finger.offset - finger.Overshoot() + Stretch(finger.Overshoot(), finger.viewLength);
    MoveBy(offset - before.offset);
    _draggedThisFrame += offset - before.offset;
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
    if (event.id == _pointer) _pointer.reset();
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (_pointer) return;
    _velocity = 0;
    _wheelDistance += (horizontal ? event.delta.x - event.delta.y : event.delta.y) * kWheelStep;
}

}  // namespace engine
