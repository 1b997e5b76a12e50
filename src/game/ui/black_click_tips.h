#pragma once

#include "engine/ui/widget.h"
#include "game/prelude.h"

namespace Quorvel {

/// The marker that bobs below a finished text, to ask for a tap.
class BlackClickTips : public Widget {
public:
    static void Describe(Schema<BlackClickTips>& schema);

    Ref<Rect> textRect;  ///< Centred where this rect's anchor is.
    float floatSpeed = 1;
    float floatHeight = 10;
    float textDistance = 70;
    Ref<Rect> triangleRect;  ///< Has an image.

private:
    void OnEnable() override;
    void OnDisable() override { _fade.Cancel(); }
    void Update() override;

    float _time = 0;
    Tween _fade;
};

}  // namespace Quorvel
