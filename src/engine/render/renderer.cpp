/*
 * Gives renderers their described fields and keeps each in the graphics' set while it is enabled.
 */
#include "engine/render/renderer.h"

#include "engine/render/graphics.h"

namespace engine {

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.Field("sortingLayer", &Renderer::sortingLayer)
        .Field("order", &Renderer::order)
        .Field("color", &Renderer::color)
        .Field("additive", &Renderer::additive)
        .Operation("alpha", &Renderer::SetAlpha);
}

// A derived type that overrides this must call it, as `ParticleSystem` does, or it is never added.
void Renderer::OnEnable() {
    Graphics::Get().renderers.Add(*this);
}

void Renderer::OnDisable() {
    Graphics::Get().renderers.Remove(*this);
}

void MaterialRenderer::Describe(Schema<MaterialRenderer>& schema) {
    schema.Extends<Renderer>().Field("material", &MaterialRenderer::material);
}

}  // namespace engine
