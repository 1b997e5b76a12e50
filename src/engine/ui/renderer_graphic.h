#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Takes the renderer on its object, such as a particle system in local space, away from the cameras and draws it on
/// the canvas. Its origin is then the rect's pivot, and its lengths are canvas units.
class RendererGraphic : public Graphic {
public:
    static void Describe(Schema<RendererGraphic>& schema) { schema.Extends<Graphic>(); }

    void Draw(DrawList& list, const Bounds& box, Color tint) override;

private:
    void Awake() override;

    Ref<Renderer> _renderer;
};

}  // namespace engine
