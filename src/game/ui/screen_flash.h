#pragma once

#include "engine/ui/image.h"
#include "game/prelude.h"

namespace Quorvel {

/// Flashes the image on its object, which is invisible otherwise, up and down once.
class ScreenFlash : public Behaviour {
public:
    static void Describe(Schema<ScreenFlash>& schema);

    /// A new flash takes the place of a running one. Afterwards the image has its first colour again.
    void Flash(float time, Color color);
    void Flash() { Flash(defaultTime); }
    void Flash(float time) { Flash(time, _image->color); }
    void Flash(Color color) { Flash(defaultTime, color); }

    float defaultTime = 0.5f;
    Ease tweenType = Ease::OutCubic;

private:
    void Awake() override;
    void OnEnable() override { _image->SetRendererAlpha(0); }

    void UpdateFlash(float progress);
    void HandleFlashComplete();

    Ref<Image> _image;
    Color _defaultColor;
    Tween _tween;
};

}  // namespace Quorvel
