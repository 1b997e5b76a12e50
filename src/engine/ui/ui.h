#pragma once

#include <vector>

#include "engine/core/ref_list.h"
#include "engine/core/service.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_router.h"

namespace engine {

/// Runs the canvases of all scenes through a frame: pointers, layout and drawing.
class Ui final : public Service<Ui>, private Overlay {
public:
    Ui();
    ~Ui();

    void RoutePointers() { _router.Route(); }
    void UpdateLayouts();

    /// The running canvases that are not inside another, from the back to the front. Good until the next call.
    const std::vector<Canvas*>& TopCanvases();

    /// The rects that catch presses, from the back to the front. Good until the next call or the next drawing.
    const std::vector<Placement>& PointerTargets();

    /// The object of the frontmost of `targets` at a point of the screen, or null.
    static Object* TargetAt(Vec2 point, const std::vector<Placement>& targets);
    Object* TargetAt(Vec2 point) { return TargetAt(point, PointerTargets()); }

    // The running components, which sign themselves in and out.
    RefList<Canvas> canvases;
    RefList<LayoutController> layouts;

private:
    void DrawOverlay(DrawList& list, const Camera* camera) override;

    PointerRouter _router;
    std::vector<Canvas*> _topCanvases;
    std::vector<Placement> _placements;
};

/// Makes the toolkit's components known to scene files.
void RegisterUiComponents();

}  // namespace engine
