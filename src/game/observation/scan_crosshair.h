#pragma once

#include "engine/ui/image.h"
#include "game/observation/player_controller.h"
#include "game/prelude.h"

namespace Quorvel {

/// Eases the image on its object onto the label in the middle of the view, and back to the centre when there is none.
class ScanCrosshair : public Widget {
public:
    static void Describe(Schema<ScanCrosshair>& schema);

    Ref<PlayerController> player;
    float uiLerpSpeed = 6;
    float snapSize = 110;
    Color snapColor = kWhite;

private:
    void Start() override;
    void Update() override;

    Ref<Image> _image;
    Vec2 _startSize;
    Color _startColor;
};

}  // namespace Quorvel
