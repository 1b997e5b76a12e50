#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/solid_list.h"
#include "engine/scene/component.h"

namespace engine {

/// From the back to the front.
enum class SortingLayer { Background, Default, Foreground, UI };

/// Base of everything that cameras draw: by sorting layer, then by order, then from far to near, then in the order in
/// which they were enabled. Solid meshes hide whatever is behind them, in any layer. A derived type `Extends` this.
///
///     SpriteRenderer: {sortingLayer: Foreground, order: 2, color: [signal, 0.5], additive: true}
class Renderer : public Component {
public:
    static void Describe(Schema<Renderer>& schema);

    /// The list comes set to the object's transform and to this renderer's blending. Not called while `color` is clear.
    virtual void Draw(DrawList& list) = 0;

    /// Adds what it has of opaque meshes, before anything else is drawn.
    virtual void DrawSolid(SolidList&) {}

    /// How much of it is eaten away, in 0..1.
    virtual float Dissolve() const { return 0; }

    void SetAlpha(float alpha) { color.a = alpha; }

    SortingLayer sortingLayer = SortingLayer::Default;
    int order = 0;
    Color color;
    bool additive = false;
    bool seenByCameras = true;  ///< False when a canvas draws it instead.

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A renderer with a material, which is its own: changing it changes no other renderer.
class MaterialRenderer : public Renderer {
public:
    static void Describe(Schema<MaterialRenderer>& schema);

    float Dissolve() const override { return -material.alphaOffset; }

    Material material;

protected:
    Color Tint() const { return color * material.baseColor; }
};

}  // namespace engine
