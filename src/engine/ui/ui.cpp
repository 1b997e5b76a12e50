/*
 * Gathers the top canvases in drawing order, collects placements from them, and uses these both to
 * draw and to find what a pointer hits. Drawing walks the placements forward and hit testing walks
 * them backward, so the target is the one drawn last. PointerTargets and DrawOverlay refill the
 * same `_placements`, so a list returned by the first holds only until either is called again.
 */
#include "engine/ui/ui.h"

#include <algorithm>

#include "engine/scene/registry.h"
#include "engine/ui/ellipse.h"
#include "engine/ui/image.h"
#include "engine/ui/renderer_graphic.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// A rect without graphics catches pointers if its object listens for them. Once it has graphics,
// only a running one marked as a pointer target counts, and listeners make no difference.
bool CatchesPointers(Rect& rect) {
    const auto& graphics = rect.GetParts().graphics;
    if (graphics.empty()) return Hears<PointerListener>(rect.GetObject());
    return std::ranges::any_of(graphics, [](const Graphic* each) { return each->IsRunning() && each->pointerTarget; });
}

/// `toList` takes the pixels of the canvas's surface to those of the list.
void DrawRect(DrawList& list, const Placement& placement, Vec2 toList) {
    for (Graphic* graphic : placement.rect->GetParts().graphics) {
        const Color tint = graphic->Tint(placement.alpha);
        if (!graphic->IsRunning() || tint.a <= 0) continue;

        Mat4 transform = placement.toPixels;
        // The fourth column is the translation, so the shift applies after the placement's own
        // transform, in pixels.
        transform[3] += Vec4(toList, 0, 0);
        list.SetTransform(transform);
        const auto& clip = placement.clip;
        list.SetClip(clip ? std::optional(Bounds{clip->min + toList, clip->max + toList}) : std::nullopt);
        // Set anew for each graphic, as a RendererGraphic may have switched the list to additive
        // while drawing.
        list.SetBlend(graphic->additive ? Blend::Additive : Blend::Alpha);

        // Marks where this graphic's vertices begin, so that softening starts there and not at
        // earlier graphics.
        const std::size_t firstVertex = list.Vertices().size();
        graphic->Guard([&] { graphic->Draw(list, placement.rect->PresentBounds(), tint); });
        if ((placement.bottomSoftness > 0 || placement.topSoftness > 0) && dynamic_cast<Text*>(graphic)) {
            list.SoftenClip(firstVertex, placement.bottomSoftness, placement.topSoftness);
        }
    }
}

}  // namespace

Ui::Ui() {
    // The destructor clears this pointer again, so that it does not outlast the object.
    Graphics::Get().overlay = this;
}

Ui::~Ui() {
    Graphics::Get().overlay = nullptr;
}

void Ui::UpdateLayouts() {
    layouts.ForEach([](LayoutController& layout) { layout.Guard([&layout] { layout.GetRect().UpdateLayout(); }); });
}

const std::vector<Canvas*>& Ui::TopCanvases() {
    // False sorts before true, so canvases with a camera come first whatever their order: one with
    // a camera and order 5 lies below one without and order 0.
    const auto depth = [](const Canvas* canvas) { return std::pair(!canvas->camera, canvas->sortingOrder); };
    _topCanvases.clear();
    canvases.ForEach([&](Canvas& canvas) {
        if (canvas.GetRect().Parent()) return;
        // The upper bound places a canvas after those of equal depth, so ties keep the order in
        // which they are visited.
        _topCanvases.insert(std::ranges::upper_bound(_topCanvases, depth(&canvas), {}, depth), &canvas);
    });
    return _topCanvases;
}

const std::vector<Placement>& Ui::PointerTargets() {
    _placements.clear();
    for (const Canvas* canvas : TopCanvases()) {
        if (canvas->IsOnScreen()) canvas->Collect(Canvas::Purpose::Pressing, _placements);
    }
    std::erase_if(_placements, [](const Placement& placement) { return !CatchesPointers(*placement.rect); });
    return _placements;
}

// Searches from the end, where the frontmost placements are; null when none contains the point.
Object* Ui::TargetAt(Vec2 point, const std::vector<Placement>& targets) {
    const auto found = std::find_if(targets.rbegin(), targets.rend(),
                                    [point](const Placement& target) { return target.Contains(point); });
    return found != targets.rend() ? &found->rect->GetObject() : nullptr;
}

void Ui::DrawOverlay(DrawList& list, const Camera* camera) {
    for (const Canvas* canvas : TopCanvases()) {
        // A null camera selects the canvases that have none.
        if (canvas->camera.Get() != camera) continue;
        _placements.clear();
        canvas->Collect(Canvas::Purpose::Seeing, _placements);
        // Moves the surface's lower corner to the list's origin: with a minimum of (100, 0), a
        // pixel at x 130 lands at 30.
        const Vec2 toList = -canvas->Surface().min;
        for (const Placement& placement : _placements) DrawRect(list, placement, toList);
    }
    // Keeps the last placement's clip from applying to whatever is added to the list next.
    list.SetClip(std::nullopt);
}

void RegisterUiComponents() {
    Registry& registry = Registry::Get();
    registry.Add<Rect, Canvas, CanvasGroup, RectMask, VerticalLayout, HorizontalLayout, SizeFitter>();
    registry.Add<HitArea, Image, RawImage, Ellipse, RendererGraphic, Text, LocalizedText>();
    registry.Add<PointerTrigger, DragTrigger, Button, Toggle, Slider, ScrollView>();
}

}  // namespace engine
