#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Something that knows how much room its content takes: a text, or a layout group.
class LayoutElement {
public:
    /// A height is the one at the rect's present width.
    virtual float PreferredLength(Axis axis) = 0;

    /// The width that the content takes when it may have no more than `width`. Content that wraps is then as wide
    /// as its widest row, so that a box fitted around it has no empty room beside its wrapped rows.
    virtual float PreferredWidthWithin(float width) { return std::min(PreferredLength(kAxisX), width); }

protected:
    ~LayoutElement() = default;
};

/// Base of the components that size or place rects. They run only when something that they depend on has changed.
class LayoutController : public Widget {
private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Sizes its rect to the text or the layout group on the same object, about the pivot.
///
///     SizeFitter: {}                                       # the height
///     SizeFitter: {width: true, maxSize: [520, 0]}         # both, wrapping beyond 520
class SizeFitter : public LayoutController {
public:
    static void Describe(Schema<SizeFitter>& schema);

    bool Fits(Axis axis) const { return IsEnabled() && (axis == kAxisX ? _width : _height); }
    float FittedLength(Axis axis) const;

private:
    bool _width = false;
    bool _height = true;
    Vec2 _maxSize;  ///< 0 is no limit.
};

/// Lines up its active children. Scene data uses `VerticalLayout` (top to bottom) or `HorizontalLayout`:
///
///     VerticalLayout: {padding: [32, 24], spacing: 16, align: top}
///
/// A child keeps a width or a height that it was given or that its `SizeFitter` fits. Otherwise it fills the group
/// crosswise; and lengthwise a text or a group takes what it needs, while anything else shares what is left over.
/// `align` is an anchor's name, topLeft unless told. Add a `SizeFitter` for the group to grow with its children.
class LayoutGroup : public LayoutController, public LayoutElement {
public:
    static void Describe(Schema<LayoutGroup>& schema);

    const Insets& Padding() const { return _padding; }
    void SetPadding(const Insets& padding);

    float PreferredLength(Axis axis) override;
    float PreferredWidthWithin(float width) override;

    /// Sizes and places the children along one axis.
    void Arrange(Axis axis);

protected:
    explicit LayoutGroup(Axis direction) : _direction(direction) {}

private:
    /// What the children ask for lengthwise.
    struct Demand {
        float length = 0;    ///< Spacing included.
        float yielding = 0;  ///< The part of it that wrapping can give up.
        int fillers = 0;     ///< Children that ask for nothing.
    };

    template <class Visit>
    void ForEachChild(Visit&& visit);
    Demand MeasureLengthwise();
    void ArrangeLengthwise(const Bounds& inner);
    void ArrangeCrosswise(Axis axis, const Bounds& inner);

    const Axis _direction;
    Insets _padding;
    float _spacing = 0;
    Rect::Anchor _align{.pivot = {0, 1}};
};

/// Stacks its children from the top down.
class VerticalLayout : public LayoutGroup {
public:
    static void Describe(Schema<VerticalLayout>& schema) { schema.Extends<LayoutGroup>(); }
    VerticalLayout() : LayoutGroup(kAxisY) {}
};

/// Lines its children up from left to right.
class HorizontalLayout : public LayoutGroup {
public:
    static void Describe(Schema<HorizontalLayout>& schema) { schema.Extends<LayoutGroup>(); }
    HorizontalLayout() : LayoutGroup(kAxisX) {}
};

}  // namespace engine
