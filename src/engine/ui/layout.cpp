/*
 * Sizes and places the children of layout groups, and works out the length that a fitter gives its
 * own rect. The helpers at the top sort children by where their length comes from, and measuring
 * and arranging share them, so both passes agree on each child. A rect is laid out one axis at a
 * time: the group sums up what its children ask for, then hands out the spare room or takes back
 * what is short. Results are written through the rects' Drive calls, which leave the given sizes
 * alone.
 */
#include "engine/ui/layout.h"

#include "engine/ui/ui.h"

namespace engine {
namespace {

bool IsFitted(Rect& rect, Axis axis) {
    const SizeFitter* fitter = rect.GetParts().fitter;
    return fitter && fitter->Fits(axis);
}

/// What a child of a group asks for; 0 when it does not mind.
float WantedLength(Rect& child, Axis axis) {
    // The order ranks the sources: a fitter beats a given length, which beats the preferred length
    // of a text or group.
    const Rect::Parts& parts = child.GetParts();
    if (IsFitted(child, axis)) return parts.fitter->FittedLength(axis);
    if (child.GivenLength(axis) > 0) return child.GivenLength(axis);
    return parts.element ? parts.element->PreferredLength(axis) : 0;
}

bool IsFiller(Rect& child, Axis axis) {
    return child.GivenLength(axis) <= 0 && !child.GetParts().element;
}

/// Content that is too wide can wrap; nothing can be done about content that is too tall.
bool CanYield(Rect& child, Axis axis) {
    // A fitted width may yield even if a width was also given, because the fitted one is in force.
    return axis == kAxisX && (IsFitted(child, axis) || child.GivenLength(axis) <= 0);
}

}  // namespace

void LayoutController::OnEnable() {
    // Pairs with the Remove in OnDisable. Both also mark the layout as due, since switching a
    // controller on or off changes lengths.
    Ui::Get().layouts.Add(*this);
    GetRect().InvalidateLayout();
}

void LayoutController::OnDisable() {
    Ui::Get().layouts.Remove(*this);
    GetRect().InvalidateLayout();
}

void SizeFitter::Describe(Schema<SizeFitter>& schema) {
    schema.Extends<Widget>()
        .Field("width", &SizeFitter::_width)
        .Field("height", &SizeFitter::_height)
        .Field("maxSize", &SizeFitter::_maxSize);
}

float SizeFitter::FittedLength(Axis axis) const {
    LayoutElement* element = GetRect().GetParts().element;
    const float length = element ? element->PreferredLength(axis) : 0;
    // A length above a positive limit can only come from an element, so `element` is not null
    // below this line. With a limit of 520, a text that prefers 700 is asked for its width within
    // 520 and may answer 480, while a height is simply cut at the limit.
    if (_maxSize[axis] <= 0 || length <= _maxSize[axis]) return length;
    return axis == kAxisX ? element->PreferredWidthWithin(_maxSize[axis]) : _maxSize[axis];
}

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
    schema.Extends<Widget>()
        .Field("padding", &LayoutGroup::SetPadding)
        .Field("spacing", &LayoutGroup::_spacing)
        .Field("align", &LayoutGroup::_align);
}

void LayoutGroup::SetPadding(const Insets& padding) {
    _padding = padding;
    GetRect().InvalidateLayout();
}

template <class Visit>
void LayoutGroup::ForEachChild(Visit&& visit) {
    for (Rect* child : GetRect().Children()) {
        // Children() also lists inactive rects, so they are left out here, and then take up
        // neither room nor spacing.
        if (child->GetObject().IsActiveSelf() && !child->ignoreLayout) visit(*child);
    }
}

LayoutGroup::Demand LayoutGroup::MeasureLengthwise() {
    Demand demand;
    float gap = 0;
    ForEachChild([&](Rect& child) {
        const float length = WantedLength(child, _direction);
        // The exchange yields 0 for the first child and the spacing for later ones: lengths 100,
        // 50 and 30 with a spacing of 10 make 200.
        demand.length += std::exchange(gap, _spacing) + length;
        if (CanYield(child, _direction)) demand.yielding += length;
        if (IsFiller(child, _direction)) ++demand.fillers;
    });
    return demand;
}

float LayoutGroup::PreferredLength(Axis axis) {
    float length = 0;
    if (axis == _direction) {
        length = MeasureLengthwise().length;
    } else {
        // Crosswise the children lie side by side, so the longest decides and spacing plays no
        // part.
        ForEachChild([&](Rect& child) { length = std::max(length, WantedLength(child, axis)); });
    }
    return length + _padding.Total()[axis];
}

float LayoutGroup::PreferredWidthWithin(float width) {
    const float wanted = PreferredLength(kAxisX);
    if (wanted <= width) return wanted;

    // Each child that can wrap is given what the arrangement would give it, and asked how much of that it uses.
    const float inner = width - _padding.Total().x;
    // A vertical group has no widths to share out, so its empty demand makes `yielded` 0.
    const Demand demand = _direction == kAxisX ? MeasureLengthwise() : Demand{};
    // Children give up no more than they can. Two wrapping children of 300 and 100 in a room of
    // 300 yield 100 of their 400 in proportion, and come to 225 and 75.
    const float yielded = std::clamp(demand.length - inner, 0.0f, demand.yielding);
    const auto tight = [](Rect& child, float room) {
        LayoutElement* element = child.GetParts().element;
        return element ? std::min(element->PreferredWidthWithin(room), room) : room;
    };
    float length = 0;
    float gap = 0;
    ForEachChild([&](Rect& child) {
        float own = WantedLength(child, kAxisX);
        if (_direction == kAxisX) {
            if (CanYield(child, kAxisX) && demand.yielding > 0)
                own = tight(child, own - yielded * own / demand.yielding);
            length += std::exchange(gap, _spacing) + own;
        } else {
            length = std::max(length, CanYield(child, kAxisX) ? tight(child, std::min(own, inner)) : own);
        }
    });
    // Children of fixed width can still exceed the room, so the answer is capped at the limit that
    // was asked about.
    return std::min(length + _padding.Total().x, width);
}

void LayoutGroup::Arrange(Axis axis) {
    const Bounds inner = _padding.Inside(GetRect().PresentBounds());
    if (axis == _direction) {
        ArrangeLengthwise(inner);
    } else {
        ArrangeCrosswise(axis, inner);
    }
}

void LayoutGroup::ArrangeLengthwise(const Bounds& inner) {
    const Axis axis = _direction;
    const Demand demand = MeasureLengthwise();
    // Negative when the children want more than there is; then nothing is shared and the wrapping
    // children yield.
    const float spare = inner.Extent()[axis] - demand.length;
    const float shared = demand.fillers > 0 ? std::max(spare, 0.0f) : 0;
    const float yielded = std::clamp(-spare, 0.0f, demand.yielding);
    const float used = demand.length + shared - yielded;
    // Fillers use up all positive spare room, so alignment shows only without them. Children of
    // 100 and 50 with a spacing of 10 use 160 of 400, and a pivot of 0.5 starts them 120 in.
    const float start = inner.min[axis] + (inner.Extent()[axis] - used) * _align.pivot[axis];

    float offset = 0;
    ForEachChild([&](Rect& child) {
        float length = WantedLength(child, axis);
        if (IsFiller(child, axis)) {
            length += shared / static_cast<float>(demand.fillers);
        } else if (yielded > 0 && CanYield(child, axis)) {
            length -= yielded * length / demand.yielding;
        }
        // The length must be driven before the start, because DriveStart measures the edge from
        // the present size.
        child.DriveLength(axis, length);
        // With y up, the first child goes to the top: of 160 used, a first child of 100 starts at
        // 60 and a second of 50, after a gap of 10, at 0.
        child.DriveStart(axis, axis == kAxisX ? start + offset : start + used - offset - length);
        offset += length + _spacing;
    });
}

void LayoutGroup::ArrangeCrosswise(Axis axis, const Bounds& inner) {
    const float room = inner.Extent()[axis];
    ForEachChild([&](Rect& child) {
        // A text's preferred length is not asked for here: without a fitter or a given length, it
        // fills the room.
        float length = IsFitted(child, axis) || child.GivenLength(axis) > 0 ? WantedLength(child, axis) : room;
        if (CanYield(child, axis)) length = std::min(length, room);
        child.DriveLength(axis, length);
        child.DriveStart(axis, inner.min[axis] + (room - length) * _align.pivot[axis]);
    });
}

}  // namespace engine
