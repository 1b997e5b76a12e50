/*
 * Walks a canvas's tree of rects and lists, parents before children, those that matter for drawing
 * or for pressing. Each placement is handed down by value, so what a group or a mask changes
 * reaches its own subtree and not its siblings. A canvas is known to `Ui` from `OnEnable` to
 * `OnDisable`.
 */
#include "engine/ui/canvas.h"

#include "engine/core/screen.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

/// Less than this changes no pixel.
constexpr float kFaintestAlpha = 0.5f / 255;

/// `placement` comes as the parent left it for its children.
void CollectRect(Rect& rect, Placement placement, Canvas::Purpose purpose, std::vector<Placement>& placements) {
    if (!rect.GetObject().IsActive()) return;
    const Rect::Parts& parts = rect.GetParts();
    if (parts.canvas && !parts.canvas->IsEnabled()) return;
    if (parts.group && parts.group->IsEnabled()) {
        placement.alpha *= Clamp01(parts.group->alpha);
        // Leaves out the rect and its whole subtree. Two nested groups of alpha 0.04 multiply to
        // 0.0016, below the limit of about 0.002, though neither alone would be.
        if (purpose == Canvas::Purpose::Seeing ? placement.alpha < kFaintestAlpha : !parts.group->blocksInput) return;
    }

    rect.UpdateLayout();
    placement.rect = &rect;
    placement.toPixels *= rect.LocalToParent();
    placements.push_back(placement);

    // The rect has been added already, so its own mask clips only its children.
    if (parts.mask && parts.mask->IsEnabled()) {
        // `Covered` cuts by the inherited clip too, so nested masks can only narrow it.
        placement.clip = placement.Covered(rect.PresentBounds());
        const RectMask& mask = *parts.mask;
        // Softness is in the rect's units: at 2 pixels to the unit, 10 becomes 20 pixels.
        const float scale = glm::length(placement.toPixels[1]);
        placement.bottomSoftness = mask.softness * scale;
        placement.topSoftness = (mask.topSoftness >= 0 ? mask.topSoftness : mask.softness) * scale;
        if (placement.clip->IsEmpty()) return;
    }
    for (Rect* child : rect.Children()) CollectRect(*child, placement, purpose, placements);
}

}  // namespace

Bounds Placement::Covered(const Bounds& local) const {
    const Vec2 extent = local.Extent();
    // The turned box's size is the sum of its axes' absolute spans: 100 by 40, turned a quarter,
    // becomes 40 by 100.
    const Bounds box = Bounds::Around(toPixels * Vec4(local.Center(), 0, 1),
                                      glm::abs(Vec2(toPixels[0])) * extent.x + glm::abs(Vec2(toPixels[1])) * extent.y);
    return clip ? box.Intersection(*clip) : box;
}

bool Placement::Contains(Vec2 pixel) const {
    const Bounds local = rect->PresentBounds();
    const Bounds covered = Covered(local);
    // The upright box of a turned rect includes corners that the rect does not, so the pixel is
    // also tested in local space.
    return !covered.IsEmpty() && covered.Contains(pixel) && local.Contains(glm::inverse(toPixels) * Vec4(pixel, 0, 1));
}

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Extends<Widget>().Field("sortingOrder", &Canvas::sortingOrder).Optional("camera", &Canvas::camera);
}

Vec2 Canvas::UnitSize() const {
    const Vec2 pixels = Surface().Extent();
    // A surface of 1080 by 2160 pixels is 720 by 1440 units.
    return {kWidth, kWidth * pixels.y / pixels.x};
}

Bounds Canvas::Surface() const {
    return camera ? camera->PixelRect() : Bounds{{0, 0}, Screen::Get().size};
}

void Canvas::Collect(Purpose purpose, std::vector<Placement>& placements) const {
    CollectRect(GetRect(), {}, purpose, placements);
}

void Canvas::OnEnable() {
    Ui::Get().canvases.Add(*this);
}

void Canvas::OnDisable() {
    Ui::Get().canvases.Remove(*this);
}

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Extends<Widget>().Field("alpha", &CanvasGroup::alpha).Field("blocksInput", &CanvasGroup::blocksInput);
}

void RectMask::Describe(Schema<RectMask>& schema) {
    schema.Extends<Widget>().Field("softness", &RectMask::softness).Field("topSoftness", &RectMask::topSoftness);
}

}  // namespace engine
