#pragma once

#include "engine/ui/selectable.h"

namespace engine {

/// A value that is set by pressing or dragging along a horizontal track, which is the parent of `handle`. The slider
/// moves the handle's anchors, and the right anchor of `fill`, to the value.
///
///     Slider: {max: 4, wholeNumbers: true, fill: Track/Fill, handle: Track/Handle, onValueChanged: [...]}
class Slider : public Selectable, public DragListener {
public:
    static void Describe(Schema<Slider>& schema);

    Slider() : Selectable("UISliderTick") {}

    float Value() const;
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    Event<float> onValueChanged;

private:
    void Awake() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    void MoveTo(Vec2 screenPoint);
    float Fraction() const;

    /// Which of the stretches between two ticks of the sound the value is in.
    int Notch() const;

    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    float _value = 0;  ///< As it was given: scene data may give it before the range.
    Ref<Rect> _fill;
    Ref<Rect> _handle;
};

}  // namespace engine
