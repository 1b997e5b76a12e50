#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectMask;
class SizeFitter;

/// Indexes a `Vec2`.
enum Axis { kAxisX, kAxisY };

/// Room along four edges: one number for all, `[horizontal, vertical]`, or some of `{left, right, top, bottom}`.
struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    Bounds Inside(const Bounds& box) const { return {box.min + Vec2(left, bottom), box.max - Vec2(right, top)}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
};

void Read(const Node& node, Insets& value, const ReadContext& context);

/// The place of a piece of interface within its parent's rect, in canvas units with y up. The object's scale and
/// angle apply about the pivot; its position is not used. Every other interface component brings a rect along.
///
///     Rect: {}                                                  # fills the parent
///     Rect: {margin: [32, 0]}                                   # ... but for 32 units on either side
///     Rect: {size: [200, 88]}                                   # a size without an anchor is centred
///     Rect: {anchor: top, position: [0, -80], size: [600, 88]}
///     Rect: {anchor: topRight, margin: 24, size: 88}
///     Rect: {anchor: stretchBottom, size: [0, 300]}             # along a stretched axis, `size` adds to the parent's
///     Rect: {anchor: [[0, 0], [0.5, 1]], pivot: [0, 0.5]}       # or `anchor: [x, y]`, in fractions of the parent
///
/// The anchors are center, top, bottom, left, right, topLeft, topRight, bottomLeft, bottomRight; stretch; stretchTop,
/// stretchMiddle, stretchBottom (full width); and stretchLeft, stretchCenter, stretchRight (full height). A named
/// anchor puts the pivot on the same side, unless `pivot` is given.
class Rect : public Component {
public:
    /// The components beside the rect that the toolkit asks for in every frame.
    struct Parts {
        std::vector<Graphic*> graphics;
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        RectMask* mask = nullptr;
        LayoutElement* element = nullptr;
        LayoutGroup* layout = nullptr;
        SizeFitter* fitter = nullptr;
    };

    /// A value of `anchor` in scene data.
    struct Anchor {
        Vec2 min;
        Vec2 max;
        Vec2 pivot{0.5f};
    };

    static void Describe(Schema<Rect>& schema);

    /// From the anchors to the pivot.
    Vec2 anchoredPosition;
    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    Vec2 pivot{0.5f};

    /// Shrinks the parent's rect before the anchors are laid on it.
    Insets margin;

    /// The parent's layout group leaves this rect alone.
    bool ignoreLayout = false;

    // The anchored position, one axis at a time: `TweenProperty(rect, &Rect::X, &Rect::SetX, 0.0f, 0.3f)`.
    float X() const { return anchoredPosition.x; }
    float Y() const { return anchoredPosition.y; }
    void SetX(float x) { anchoredPosition.x = x; }
    void SetY(float y) { anchoredPosition.y = y; }

    /// How much larger the rect is than the span of its anchors.
    Vec2 SizeDelta();
    void SetSizeDelta(Vec2 sizeDelta);

    // The size itself. It is right whenever it is asked for: a layout that is due is done first.
    Vec2 GetSize();
    float Width() { return GetSize().x; }
    float Height() { return GetSize().y; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetLength(kAxisX, width); }
    void SetHeight(float height) { SetLength(kAxisY, height); }

    /// The rect in its own space, whose origin is the pivot.
    Bounds LocalBounds();

    /// Pixels to the unit on its canvas.
    float ScaleFactor();

    Vec2 ScreenToLocal(Vec2 screenPoint);
    Vec2 LocalToScreen(Vec2 localPoint);

    /// Does the layout of this rect and all below it at once. Otherwise it is done late in the frame.
    void RebuildLayout();

    /// The nearest rect above this one, or null.
    Rect* Parent();

    // The rest serves the toolkit's own components.

    const Parts& GetParts();

    /// The nearest rects below this one, active or not, from the back to the front.
    const std::vector<Rect*>& Children();

    /// The size and the bounds as they stand, without doing a layout that is due.
    Vec2 PresentSize();
    Bounds PresentBounds() { return BoundsAt(PresentSize()); }

    /// The bounds in the parent's space, without scale and angle.
    Bounds BoundsInParent();
    Mat4 LocalToParent();

    /// The length that scene data or code has set; 0 leaves it to a layout group.
    float GivenLength(Axis axis) const { return _givenSize[axis]; }

    /// A layout's way to size the rect, and to put its left or bottom edge at `start` in the parent's space.
    void DriveLength(Axis axis, float length);
    void DriveStart(Axis axis, float start) { anchoredPosition[axis] += start - BoundsInParent().min[axis]; }

    /// Something has changed that the layout of this rect, or of its parent, depends on.
    void InvalidateLayout();

    /// Rebuilds this rect's layout if it is due.
    void UpdateLayout();

private:
    void OnEnable() override { InvalidateLayout(); }
    void OnDisable() override { InvalidateLayout(); }

    void ReadAnchor(const Anchor& anchor);
    void ReadPivot(Vec2 point);
    void ReadSize(Vec2 sizeDelta);

    void SetLength(Axis axis, float length);
    Bounds BoundsAt(Vec2 size) const { return {-pivot * size, (1.0f - pivot) * size}; }
    Bounds AnchorBox();
    Vec2 PivotInParent();
    Mat4 LocalToCanvasPixels();

    bool IsArrangedByParent();
    Rect& LayoutRoot();
    void SettleLayout();
    void SolveLayout(Axis axis);

    Vec2 _sizeDelta;
    Vec2 _givenSize;
    bool _anchorGiven = false;
    bool _pivotGiven = false;

    bool _layoutDue = true;
    Vec2 _laidOutSize;
    std::vector<Rect*> _laidOutChildren;

    // Looked up on demand, and good while the world's hierarchy version stays the same.
    Rect* _parent = nullptr;
    std::vector<Rect*> _children;
    std::uint64_t _parentVersion = 0;
    std::uint64_t _childrenVersion = 0;

    Parts _parts;
    bool _partsKnown = false;
};

void Read(const Node& node, Rect::Anchor& value, const ReadContext& context);

}  // namespace engine
