/*
 * Flashes an image by driving its renderer alpha from one tween, while the image's colour holds
 * the tint. Awake keeps the first colour, and the end of a flash restores it.
 */
#include "game/ui/screen_flash.h"

namespace Quorvel {

void ScreenFlash::Describe(Schema<ScreenFlash>& schema) {
    schema.Needs<Image>()
        .Field("defaultTime", &ScreenFlash::defaultTime)
        .Field("tweenType", &ScreenFlash::tweenType)
        .Operation("Flash", Overload<>(&ScreenFlash::Flash))
        .Operation("Flash", Overload<float>(&ScreenFlash::Flash))
        .Operation("Flash", Overload<Color>(&ScreenFlash::Flash))
        .Operation("Flash", Overload<float, Color>(&ScreenFlash::Flash));
}

void ScreenFlash::Flash(float time, Color color) {
    _tween.Cancel();
    _image->color = color;
    _image->SetRendererAlpha(0);
    _tween = TweenValue(0, 1, time, &ScreenFlash::UpdateFlash).Ease(tweenType);
    _tween.OnComplete([this] { HandleFlashComplete(); });
}

void ScreenFlash::Awake() {
    _image = Get<Image>();
    _defaultColor = _image->color;
    _image->SetRendererAlpha(0);
}

void ScreenFlash::UpdateFlash(float progress) {
    // A triangle: progress 0.25 gives 0.5, 0.5 gives 1, and 1 gives 0 again. Progress is already
    // eased, so with OutCubic the peak comes after about a fifth of the time, not halfway.
    _image->SetRendererAlpha(1 - std::abs(2 * progress - 1));
}

void ScreenFlash::HandleFlashComplete() {
    _image->SetRendererAlpha(0);
    _image->color = _defaultColor;
}

}  // namespace Quorvel
