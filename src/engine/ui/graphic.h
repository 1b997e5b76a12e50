#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/widget.h"

namespace engine {

/// Base of everything that a canvas draws. It keeps no mesh: `Draw` builds one from the present fields, and only in
/// frames in which the graphic is seen. A derived type extends its schema.
class Graphic : public Widget {
public:
    static void Describe(Schema<Graphic>& schema);

    /// The list comes set to the rect's own space, in which `box` is the rect. `tint` is the colour to draw in.
    virtual void Draw(DrawList& list, const Bounds& box, Color tint) = 0;

    /// Its two colours, under canvas groups whose alphas multiply to `groupAlpha`.
    Color Tint(float groupAlpha) const { return (color * rendererColor).Faded(groupAlpha); }

    void SetAlpha(float alpha) { color.a = alpha; }

    // For `TweenProperty(text, &Graphic::RendererAlpha, &Graphic::SetRendererAlpha, 1.0f, 0.3f)`.
    float RendererAlpha() const { return rendererColor.a; }
    void SetRendererAlpha(float alpha) { rendererColor.a = alpha; }

    Color color;

    /// Multiplies `color`, so that a control or an effect can tint and fade the graphic without knowing its colour.
    Color rendererColor;

    /// Whether its rect catches presses, however transparent it is. A graphic is made one when its object listens to
    /// pointers, unless scene data says otherwise; images and hit areas start as one in any case.
    bool pointerTarget = false;

    bool additive = false;

protected:
    void Awake() override;

private:
    void ReadPointerTarget(bool target);

    bool _pointerTargetGiven = false;
};

/// Draws nothing, and catches presses.
class HitArea : public Graphic {
public:
    static void Describe(Schema<HitArea>& schema) { schema.Extends<Graphic>(); }
    HitArea() { pointerTarget = true; }

    void Draw(DrawList&, const Bounds&, Color) override {}
};

}  // namespace engine
