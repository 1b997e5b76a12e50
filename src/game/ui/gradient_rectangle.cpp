/*
 * Draws a box blended from four corner colours, which a mode can reduce to two. ApplyColorChange
 * overwrites the dependent corners, so it has to run again after a change of mode or colour.
 */
#include "game/ui/gradient_rectangle.h"

namespace Quorvel {

void GradientRectangle::Describe(Schema<GradientRectangle>& schema) {
    schema.Extends<Graphic>()
        .Field("gradientMode", &GradientRectangle::gradientMode)
        .Field("colorA", &GradientRectangle::colorA)
        .Field("colorB", &GradientRectangle::colorB)
        .Field("colorC", &GradientRectangle::colorC)
        .Field("colorD", &GradientRectangle::colorD)
        .Operation("ApplyColorChange", &GradientRectangle::ApplyColorChange);
}

void GradientRectangle::ApplyColorChange() {
    // Horizontal copies B down to C and A down to D, so both rows match. FourPoints leaves the
    // corners alone.
    if (gradientMode == GradientMode::Horizontal) {
        colorC = colorB;
        colorD = colorA;
    } else if (gradientMode == GradientMode::Vertical) {
        colorB = colorA;
        colorC = colorD;
    }
}

void GradientRectangle::Draw(DrawList& list, const Bounds& box, Color tint) {
    // The list takes the corners from D back to A, the reverse of the fields' order.
    list.AddGradient(box, {tint * colorD, tint * colorC, tint * colorB, tint * colorA});
}

void GradientRectangle::Awake() {
    Graphic::Awake();
    // So that a scene file need give only the two corners that its mode names.
    ApplyColorChange();
}

}  // namespace Quorvel
