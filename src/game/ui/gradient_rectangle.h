#pragma once

#include "engine/ui/graphic.h"
#include "game/prelude.h"

namespace Quorvel {

/// A rectangle with a colour for each corner.
class GradientRectangle : public Graphic {
public:
    enum class GradientMode {
        FourPoints,
        Horizontal,  ///< From A on the left to B on the right.
        Vertical,    ///< From A at the top to D at the bottom.
    };

    static void Describe(Schema<GradientRectangle>& schema);

    /// Ties the other corners to those that `gradientMode` names.
    void ApplyColorChange();

    void Draw(DrawList& list, const Bounds& box, Color tint) override;

    GradientMode gradientMode = GradientMode::FourPoints;

    // Clockwise from the top left.
    Color colorA = kWhite.WithAlpha(0);
    Color colorB = kWhite.WithAlpha(0);
    Color colorC = kWhite;
    Color colorD = kWhite;

private:
    void Awake() override;
};

}  // namespace Quorvel
