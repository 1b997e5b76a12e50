#pragma once

#include <optional>

#include "engine/ui/pointer.h"

namespace engine {

/// Moves `content` within its parent, the viewport, by drag and by wheel. It glides on after a flick and springs back
/// from beyond the ends, in real time. Content that fits rests on the side of its pivot. It brings a `RectMask` along.
///
///     ScrollView: {content: Content}                  # or `horizontal: true`
///     children:
///       - {name: Content, Rect: {anchor: stretchTop}, VerticalLayout: {}, SizeFitter: {}}
class ScrollView : public Widget, public DragListener, public WheelListener {
public:
    static void Describe(Schema<ScrollView>& schema);

    /// 0 at the bottom or the left and 1 at the top or the right; beyond these while it overshoots.
    float NormalizedPosition();

    /// Also ends any gliding.
    void SetNormalizedPosition(float position);

    /// How much longer the content is than the viewport; 0 when it fits.
    float ScrollableLength() { return Measure().range; }

    Ref<Rect> content;
    bool horizontal = false;

    /// Raised with the normalised position in each frame in which the content has moved.
    Event<float> onValueChanged;

private:
    /// Where the viewport stands on the content.
    struct Scroll {
        float offset;  ///< From the bottom or left end.
        float range;
        float viewLength;

        float Overshoot() const { return offset - std::clamp(offset, 0.0f, range); }
    };

    void Start() override { _reported = content->anchoredPosition; }
    void OnDisable() override { Halt(); }
    void Update() override;

    bool DragsAtOnce() const override { return false; }
    void OnDragPossible(const PointerEvent&) override { Halt(); }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    Axis GetAxis() const { return horizontal ? kAxisX : kAxisY; }
    Rect& Viewport() const;
    Scroll Measure();
    void MoveBy(float distance) { content->anchoredPosition[GetAxis()] -= distance; }
    void Halt() { _velocity = _wheelDistance = 0; }

    void FollowWheel(const Scroll& scroll, float seconds);
    void SpringBack(float overshoot, float seconds);
    void Glide(float seconds);

    std::optional<int> _pointer;
    float _dragPoint = 0;
    float _draggedThisFrame = 0;
    float _velocity = 0;
    float _wheelDistance = 0;  ///< What the wheel has asked for and the content has yet to move.
    Vec2 _reported;
};

}  // namespace engine
