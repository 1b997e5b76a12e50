/*
 * Works out what can be read and pressed at this moment from the placements that the canvases
 * collect and the pointer targets of `Ui`, and keeps no state of its own. Texts are mapped from
 * their canvas's surface to the screen. Presses are found by trial: points spread over an area are
 * tested until one reaches a suitable listener.
 */
#include "engine/ui/inspection.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

/// A text that is fainter than this cannot be read.
constexpr float kLegibleAlpha = 0.02f;

/// Where across a rect to try a press, the middle first.
constexpr float kProbes[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

using Placements = std::vector<Placement>;

Bounds OnScreen(const Bounds& box) {
    return box.Intersection({{0, 0}, Screen::Get().size});
}

Placements Seen(const Canvas& canvas) {
    Placements placements;
    canvas.Collect(Canvas::Purpose::Seeing, placements);
    return placements;
}

/// Where on the screen an image shows this texture; empty when none does.
Bounds PlaceOf(const RenderTexture& texture, const std::vector<Canvas*>& canvases) {
    // The first match wins. Only canvases on the screen are searched, so a texture shown merely
    // inside another texture has no place.
    for (const Canvas* canvas : canvases) {
        if (!canvas->IsOnScreen()) continue;
        for (const Placement& placement : Seen(*canvas)) {
            const Ref<RawImage> image = placement.rect->Find<RawImage>();
            if (image && image->texture.get() == &texture) return placement.Covered(placement.rect->PresentBounds());
        }
    }
    return {};
}

void AddTexts(const Canvas& canvas, const std::vector<Canvas*>& canvases, std::vector<VisibleText>& texts) {
    const Bounds surface = canvas.Surface();
    // A canvas that draws into a texture is measured in that texture's pixels, so its texts are
    // placed by way of the image that shows it.
    const Bounds place = canvas.IsOnScreen() ? surface : PlaceOf(*canvas.camera->targetTexture, canvases);
    const auto toScreen = [&](Vec2 pixel) {
        // With a surface 512 wide and an image from 100 to 356, pixel 256 lands at 228.
        return place.min + (pixel - surface.min) / surface.Extent() * place.Extent();
    };

    for (const Placement& placement : Seen(canvas)) {
        const Ref<Text> text = placement.rect->Find<Text>();
        // The placement's alpha brings in the groups above, so a text inside a faded group counts
        // as faded.
        if (!text || !text->IsRunning() || text->Tint(placement.alpha).a < kLegibleAlpha) continue;

        const TextLayout& layout = text->Layout();
        const int visible = text->maxVisibleCharacters;
        // Cut to the surface before mapping, or text beyond the texture's edge would land outside
        // the image.
        const Bounds covered =
            placement.Covered(layout.VisibleBounds(placement.rect->PresentBounds(), visible)).Intersection(surface);
        const Bounds bounds = OnScreen({toScreen(covered.min), toScreen(covered.max)});
        std::string plain = layout.PlainText(visible);
        if (!bounds.IsEmpty() && !plain.empty()) texts.push_back({&text->GetObject(), std::move(plain), bounds});
    }
}

Object* PressableAt(Vec2 point, const Placements& targets) {
    Object* listener = NearestHearing<PointerListener>(Ui::TargetAt(point, targets));
    const Ref<Selectable> control = listener ? listener->Find<Selectable>() : nullptr;
    // A control that is not interactable yields null, and the search does not go on to what lies
    // behind it.
    return control && !control->IsInteractable() ? nullptr : listener;
}

/// A point of `area` at which a press is heard by an object that `fits`.
template <class Fits>
std::optional<Vec2> Probe(const Bounds& area, const Placements& targets, const Fits& fits) {
    if (area.IsEmpty()) return std::nullopt;
    // Tries up to 25 points, row by row. In an area of 100 by 40 at the origin, the first are (50,
    // 20), (30, 20) and (70, 20).
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            const Vec2 point = area.min + area.Extent() * Vec2(x, y);
            const Object* listener = PressableAt(point, targets);
            if (listener && fits(*listener)) return point;
        }
    }
    return std::nullopt;
}

Bounds AreaOf(const Placement& placement) {
    return OnScreen(placement.Covered(placement.rect->PresentBounds()));
}

bool IsWithin(const Object& object, const Object& outer) {
    // An object counts as within itself, and the climb ends at an object without a parent.
    return &object == &outer || (object.Parent() && IsWithin(*object.Parent(), outer));
}

}  // namespace

std::vector<VisibleText> VisibleTexts() {
    std::vector<VisibleText> texts;
    const std::vector<Canvas*>& canvases = Ui::Get().TopCanvases();
    for (const Canvas* canvas : canvases) AddTexts(*canvas, canvases, texts);
    return texts;
}

std::vector<Pressable> Pressables() {
    std::vector<Pressable> pressables;
    const Placements& targets = Ui::Get().PointerTargets();
    for (const Placement& target : targets) {
        const Ref<Object> object = NearestHearing<PointerListener>(&target.rect->GetObject());
        // Several targets can lead to one listener, which is listed once. It enters the list only
        // when a probe succeeds, so if its first target is covered, a later one can still supply
        // the point.
        if (!object || std::ranges::count(pressables, object, &Pressable::object) > 0) continue;

        const auto isIt = [&object](const Object& listener) { return &listener == object.Get(); };
        if (const auto point = Probe(AreaOf(target), targets, isIt)) pressables.push_back({object, *point});
    }
    return pressables;
}

Ref<Object> PressableAt(Vec2 point) {
    return PressableAt(point, Ui::Get().PointerTargets());
}

std::optional<Vec2> PressPoint(const Object& object) {
    Placements rects;
    for (const Canvas* canvas : Ui::Get().TopCanvases()) {
        // Takes all rects, not only pointer targets, since the object may be a label that catches
        // nothing itself. Canvases in textures are left out because their pixels are not the
        // screen's.
        if (canvas->IsOnScreen()) canvas->Collect(Canvas::Purpose::Pressing, rects);
    }

    const Placements& targets = Ui::Get().PointerTargets();
    const auto isKin = [&object](const Object& listener) {
        // The first test accepts a button inside a given panel, the second the button around a
        // given label.
        return IsWithin(listener, object) || IsWithin(object, listener);
    };
    for (const Placement& placement : rects) {
        if (!IsWithin(placement.rect->GetObject(), object)) continue;
        // The area comes from the object's own rects, but the probe runs against all targets, so
        // anything in front that takes the press rules that point out.
        if (const auto point = Probe(AreaOf(placement), targets, isKin)) return point;
    }
    return std::nullopt;
}

}  // namespace engine
