#pragma once

#include "engine/ui/canvas.h"
#include "game/prelude.h"

namespace Quorvel {

/// Keeps its rect, whose parent fills the canvas, clear of notches and system bars.
class SafeArea : public Widget {
public:
    static void Describe(Schema<SafeArea>& schema);

    Ref<Canvas> rootCanvas;

private:
    void Start() override;
};

}  // namespace Quorvel
