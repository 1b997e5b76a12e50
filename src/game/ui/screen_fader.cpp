/*
 * Fades an image between clear and opaque, on request or when its object is enabled. Both
 * directions go through Fade, which blocks presses and sets the starting alpha, and then add their
 * own easing and completion event. The tweens are not set to real time, unlike those of the pause
 * menu.
 */
#include "game/ui/screen_fader.h"

namespace Quorvel {

void ScreenFader::Describe(Schema<ScreenFader>& schema) {
    schema.Needs<Image>()
        .Field("defaultFadeTime", &ScreenFader::defaultFadeTime)
        .Field("fadeOnEnable", &ScreenFader::fadeOnEnable)
        .Field("defaultFadeDirection", &ScreenFader::defaultFadeDirection)
        .Field("fadeInTween", &ScreenFader::fadeInTween)
        .Field("fadeOutTween", &ScreenFader::fadeOutTween)
        .Event("onFadeInComplete", &ScreenFader::onFadeInComplete)
        .Event("onFadeOutComplete", &ScreenFader::onFadeOutComplete)
        .Operation("FadeIn", &ScreenFader::FadeIn)
        .Operation("FadeOut", &ScreenFader::FadeOut);
}

void ScreenFader::OnEnable() {
    if (!fadeOnEnable) return;
    if (defaultFadeDirection == FadeDirection::FadeOut) {
        FadeOut(defaultFadeTime);
    } else {
        FadeIn(defaultFadeTime);
    }
}

void ScreenFader::FadeIn(float time) {
    Fade(1, 0, time).Ease(fadeInTween).OnComplete([this] {
        // Presses pass again before the event is raised, so listeners find the screen open.
        // FadeOut has no such step, and its image goes on taking presses until a FadeIn completes.
        _image->pointerTarget = false;
        onFadeInComplete.Raise();
    });
}

void ScreenFader::FadeOut(float time) {
    Fade(0, 1, time).Ease(fadeOutTween).OnComplete([this] { onFadeOutComplete.Raise(); });
}

Tween ScreenFader::Fade(float from, float to, float time) {
    _image->pointerTarget = true;
    // Each fade starts from its full end value, whatever alpha the image has now. A time of 0 then
    // gives the default, 0.7 s unless set otherwise.
    _image->SetAlpha(from);
    return TweenAlpha(_image, to, time > 0 ? time : defaultFadeTime);
}

}  // namespace Quorvel
