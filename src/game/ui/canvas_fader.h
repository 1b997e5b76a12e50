#pragma once

#include "engine/ui/canvas.h"
#include "game/prelude.h"

namespace Quorvel {

/// Fades the canvas group on its object in and out, from wherever the last fade has left it.
class CanvasFader : public Behaviour {
public:
    static void Describe(Schema<CanvasFader>& schema);

    void FadeIn();
    void FadeOut();

    float fadeInTime = 0.5f;
    Ease fadeInType = Ease::InOutCubic;
    float fadeOutTime = 0.3f;
    Ease fadeOutType = Ease::OutCubic;
    bool setBlockRaycasts = false;  ///< The group takes presses from the start of a fade-in to the end of a fade-out.

private:
    Tween _fade;
};

}  // namespace Quorvel
