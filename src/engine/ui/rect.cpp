/*
 * Works out where each rect lies and keeps layouts up to date. A rect's size and pivot come from
 * its anchors, taken as fractions of the parent's bounds less the margin, plus a size delta and an
 * offset. Changes only mark a layout as due, on the topmost rect of an unbroken chain of arranging
 * groups. Asking for a size settles the layouts from the top down, solving widths and then heights
 * from that root. Methods named Present skip this step, so the solver itself can use them.
 */
#include "engine/ui/rect.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

/// A pair of anchors that scene files call by a word.
struct NamedAnchor {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

// Pivots are not listed, because Read takes the midpoint of the two anchors.
const NamedAnchor kAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"topLeft", {0, 1}, {0, 1}},
    {"topRight", {1, 1}, {1, 1}},
    {"bottomLeft", {0, 0}, {0, 0}},
    {"bottomRight", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},
    {"stretchTop", {0, 1}, {1, 1}},
    {"stretchMiddle", {0, 0.5f}, {1, 0.5f}},
    {"stretchBottom", {0, 0}, {1, 0}},
    {"stretchLeft", {0, 0}, {0, 1}},
    {"stretchCenter", {0.5f, 0}, {0.5f, 1}},
    {"stretchRight", {1, 0}, {1, 1}},
};

/// The map form of `Insets`.
struct Edges : Insets {
    static void Describe(Schema<Edges>& schema) {
        schema.Field("left", &Edges::left)
            .Field("right", &Edges::right)
            .Field("top", &Edges::top)
            .Field("bottom", &Edges::bottom);
    }
};

// A box from (10, 20) with an extent of (100, 50) and a fraction of (0.5, 1) gives (60, 70).
Vec2 PointIn(const Bounds& box, Vec2 fraction) {
    return box.min + box.Extent() * fraction;
}

void FindChildRects(const Object& object, std::vector<Rect*>& rects) {
    for (const auto& child : object.Children()) {
        if (const Ref<Rect> rect = child->Find<Rect>()) {
            rects.push_back(rect.Get());
        } else {
            // Objects without a rect are looked through, but the search stops at each rect it
            // finds, so only the nearest ones are listed.
            FindChildRects(*child, rects);
        }
    }
}

/// True once after each change of the hierarchy.
bool CatchUp(std::uint64_t& seenVersion) {
    // Parent and children each keep their own seen version, so refreshing one does not hide the
    // change from the other.
    const std::uint64_t version = World::Get().HierarchyVersion();
    return std::exchange(seenVersion, version) != version;
}

}  // namespace

void Read(const Node& node, Insets& value, const ReadContext&) {
    if (node.IsMap()) {
        value = ReadAs<Edges>(node);
    } else {
        const auto room = ReadAs<Vec2>(node);
        // `[32, 24]` becomes 32 at the left and right, and 24 at the top and bottom.
        value = {room.x, room.x, room.y, room.y};
    }
}

void Read(const Node& node, Rect::Anchor& value, const ReadContext&) {
    if (node.IsText()) {
        std::array<std::string_view, std::size(kAnchors)> names;
        std::ranges::transform(kAnchors, names.begin(), &NamedAnchor::name);
        // The names are copied in table order, so the index of the choice is also the index of the
        // entry.
        const NamedAnchor& named = kAnchors[ReadChoice(node, names)];
        // For `stretchTop`, (0, 1) and (1, 1) give a pivot of (0.5, 1).
        value = {named.min, named.max, (named.min + named.max) * 0.5f};
    } else if (std::ranges::any_of(node.Items(), &Node::IsList)) {
        const auto corners = ReadAs<std::array<Vec2, 2>>(node);
        // The pivot falls back to its default, the centre.
        value = {corners[0], corners[1]};
    } else {
        // Only the anchors are set; the pivot that `value` came with remains.
        value.min = value.max = ReadAs<Vec2>(node);
    }
}

void Rect::Describe(Schema<Rect>& schema) {
    schema.Field("anchor", &Rect::ReadAnchor)
        .Field("pivot", &Rect::ReadPivot)
        .Field("position", &Rect::anchoredPosition)
        .Field("size", &Rect::ReadSize)
        .Field("margin", &Rect::margin)
        .Field("ignoreLayout", &Rect::ignoreLayout)
        .Operation("SetY", &Rect::SetY);
}

// These three give the same result in any order, since an override may come after what it should precede.
void Rect::ReadAnchor(const Anchor& anchor) {
    _anchorGiven = true;
    anchorMin = anchor.min;
    anchorMax = anchor.max;
    // A pivot of its own wins, whether it was read before or after the anchor.
    if (!_pivotGiven) pivot = anchor.pivot;
}

void Rect::ReadPivot(Vec2 point) {
    _pivotGiven = true;
    pivot = point;
}

void Rect::ReadSize(Vec2 sizeDelta) {
    // A size alone centres the rect. If an anchor is read later, ReadAnchor overwrites this.
    if (!_anchorGiven) anchorMin = anchorMax = Vec2(0.5f);
    SetSizeDelta(sizeDelta);
}

Vec2 Rect::SizeDelta() {
    SettleLayout();
    return _sizeDelta;
}

void Rect::SetSizeDelta(Vec2 sizeDelta) {
    // Both are compared, because a layout may have driven the delta away from the given size.
    // Setting 200 again on a rect driven to 240 must still take effect.
    if (sizeDelta == _sizeDelta && sizeDelta == _givenSize) return;
    _sizeDelta = _givenSize = sizeDelta;
    InvalidateLayout();
}

Vec2 Rect::GetSize() {
    SettleLayout();
    return PresentSize();
}

void Rect::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void Rect::SetLength(Axis axis, float length) {
    // On a stretched axis the delta depends on the parent's length, so that must be settled first.
    if (Parent() && anchorMin[axis] != anchorMax[axis]) Parent()->SettleLayout();
    DriveLength(axis, length);
    if (std::exchange(_givenSize[axis], length) != length) InvalidateLayout();
}

// Leaves `_givenSize` alone, so a length set by a layout is not taken for a request next time. In
// a box of 400 with anchors at 0 and 1, a length of 300 becomes a delta of -100.
void Rect::DriveLength(Axis axis, float length) {
    _sizeDelta[axis] = length - AnchorBox().Extent()[axis] * (anchorMax - anchorMin)[axis];
}

Bounds Rect::LocalBounds() {
    return BoundsAt(GetSize());
}

float Rect::ScaleFactor() {
    // `_parent` may be read directly only after Parent() has brought it up to date, as it has
    // here.
    if (Parent()) return _parent->ScaleFactor();
    return GetParts().canvas ? _parts.canvas->ScaleFactor() : 1;
}

Vec2 Rect::ScreenToLocal(Vec2 screenPoint) {
    // The position of the rect and of those above it may hang on a layout that is due. The 1 in
    // the last component makes the matrix apply its translation.
    SettleLayout();
    return glm::inverse(LocalToCanvasPixels()) * Vec4(screenPoint, 0, 1);
}

Vec2 Rect::LocalToScreen(Vec2 localPoint) {
    SettleLayout();
    return LocalToCanvasPixels() * Vec4(localPoint, 0, 1);
}

Rect* Rect::Parent() {
    if (CatchUp(_parentVersion)) {
        const Object* above = GetObject().Parent();
        _parent = above ? above->FindInParents<Rect>().Get() : nullptr;
    }
    return _parent;
}

// Returns the cache itself, which a later call refills after a change of the hierarchy, so do not
// change the hierarchy while walking the list.
const std::vector<Rect*>& Rect::Children() {
    if (CatchUp(_childrenVersion)) {
        _children.clear();
        FindChildRects(GetObject(), _children);
    }
    return _children;
}

// The components are scanned on the first call only, and the result is kept from then on.
const Rect::Parts& Rect::GetParts() {
    if (std::exchange(_partsKnown, true)) return _parts;

    for (const auto& component : GetObject().Components()) {
        const auto note = [&component]<class Part>(Part*& part) {
            // The first match keeps the slot, and one component may fill several: a layout group
            // is both `element` and `layout`.
            if (!part) part = dynamic_cast<Part*>(component.get());
        };
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) _parts.graphics.push_back(graphic);
        note(_parts.canvas);
        note(_parts.group);
        note(_parts.mask);
        note(_parts.element);
        note(_parts.layout);
        note(_parts.fitter);
    }
    return _parts;
}

Vec2 Rect::PresentSize() {
    // A topmost rect with a canvas takes the canvas's size, whatever its own anchors say.
    if (!Parent() && GetParts().canvas) return _parts.canvas->UnitSize();
    // The result would be the same below; this spares the climb through the parents.
    if (anchorMin == anchorMax) return _sizeDelta;
    // Anchors at 0 and 0.5 in a box of 400 with a delta of 20 give 220.
    return AnchorBox().Extent() * (anchorMax - anchorMin) + _sizeDelta;
}

Bounds Rect::AnchorBox() {
    return margin.Inside(Parent() ? _parent->PresentBounds() : Bounds());
}

Vec2 Rect::PivotInParent() {
    // The pivot's fraction is applied between the anchors: with anchors at 0 and 1 and a pivot of
    // 0.5, the offset counts from the middle of the box.
    return PointIn(AnchorBox(), anchorMin + (anchorMax - anchorMin) * pivot) + anchoredPosition;
}

Bounds Rect::BoundsInParent() {
    const Bounds own = PresentBounds();
    const Vec2 origin = PivotInParent();
    return {own.min + origin, own.max + origin};
}

Mat4 Rect::LocalToParent() {
    if (!Parent() && GetParts().canvas) {
        // The top matrix also turns canvas units into pixels, so the product over all parents ends
        // in pixels.
        const float scale = _parts.canvas->ScaleFactor();
        return {Vec4(scale, 0, 0, 0), Vec4(0, scale, 0, 0), Vec4(0, 0, 1, 0),
                Vec4(PointIn(_parts.canvas->Surface(), pivot), 0, 1)};
    }
    const Object& object = GetObject();
    const glm::mat3 axes = glm::mat3_cast(object.rotation);
    // The columns are the turned and scaled x and y axes, cut to two dimensions, and the last one
    // moves the origin to the pivot.
    return {Vec4(Vec2(axes[0]) * object.scale.x, 0, 0), Vec4(Vec2(axes[1]) * object.scale.y, 0, 0), Vec4(0, 0, 1, 0),
            Vec4(PivotInParent(), 0, 1)};
}

Mat4 Rect::LocalToCanvasPixels() {
    return Parent() ? _parent->LocalToCanvasPixels() * LocalToParent() : LocalToParent();
}

bool Rect::IsArrangedByParent() {
    const LayoutGroup* group = Parent() ? _parent->GetParts().layout : nullptr;
    return group && group->IsEnabled() && !ignoreLayout;
}

Rect& Rect::LayoutRoot() {
    // Climbs while a group arranges the rect, because a changed length can move siblings and
    // resize the groups above.
    return IsArrangedByParent() ? _parent->LayoutRoot() : *this;
}

void Rect::InvalidateLayout() {
    LayoutRoot()._layoutDue = true;
}

void Rect::UpdateLayout() {
    // Without a group or a fitter there is nothing to solve.
    if (!GetParts().layout && !_parts.fitter) return;

    // A resized ancestor and a child that comes or goes tell nobody, so they are noticed here.
    if (_layoutDue || PresentSize() != _laidOutSize || (_parts.layout && Children() != _laidOutChildren)) {
        LayoutRoot().SolveLayout(kAxisX);
        LayoutRoot().SolveLayout(kAxisY);
    }
}

void Rect::SettleLayout() {
    // Parents go first, since their size decides that of stretched children.
    if (Parent()) _parent->SettleLayout();
    UpdateLayout();
}

void Rect::RebuildLayout() {
    InvalidateLayout();
    SettleLayout();
    // Layouts below that no group arranges have roots of their own, so each is visited.
    GetObject().Walk([](const Object& object) {
        if (const Ref<Rect> rect = object.Find<Rect>()) rect->UpdateLayout();
    });
}

// All widths are solved before any height, because the height of a text depends on its width.
void Rect::SolveLayout(Axis axis) {
    const Parts& parts = GetParts();
    // A group has already asked the fitters of its children and driven their lengths, so they are
    // not applied twice.
    if (parts.fitter && parts.fitter->Fits(axis) && !IsArrangedByParent()) {
        DriveLength(axis, parts.fitter->FittedLength(axis));
    }
    if (parts.layout) {
        // The group sets the lengths of its children before they arrange their own.
        if (parts.layout->IsEnabled()) parts.layout->Arrange(axis);
        for (Rect* child : Children()) {
            // Other children are left out here: they are their own roots and are updated
            // separately.
            if (child->IsArrangedByParent()) child->SolveLayout(axis);
        }
        _laidOutChildren = Children();
    }
    _layoutDue = false;
    // Taken after the fitter has acted, so the rect's own resizing does not look like a change
    // from outside.
    _laidOutSize = PresentSize();
}

}  // namespace engine
