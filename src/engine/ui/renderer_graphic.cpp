/*
 * Draws the renderer on its own object as part of the canvas.
 */
#include "engine/ui/renderer_graphic.h"

namespace engine {

void RendererGraphic::Awake() {
    Graphic::Awake();
    _renderer = Get<Renderer>();
    _renderer->seenByCameras = false;
}

void RendererGraphic::Draw(DrawList& list, const Bounds&, Color tint) {
    if (!_renderer || !_renderer->IsRunning()) return;
    if (_renderer->additive) list.SetBlend(Blend::Additive);

    // The tint is multiplied in for this one draw only; left in place, it would build up with each
    // frame.
    const Color own = std::exchange(_renderer->color, _renderer->color * tint);
    _renderer->Guard([&] { _renderer->Draw(list); });
    _renderer->color = own;
}

}  // namespace engine
