/*
 * Pulses the scroll hint's alpha from ResetState until the first scroll, which fades it out.
 */
#include "game/desk/trailer_scroll_tips.h"

#include "game/ui/canvas_fader.h"

namespace Quorvel {

void TrailerScrollTips::Describe(Schema<TrailerScrollTips>& schema) {
    schema.Needs<Text>()
        .Needs<CanvasGroup>()
        .Needs<CanvasFader>()
        .Field("scroll", &TrailerScrollTips::scroll)
        .Field("flickSpeed", &TrailerScrollTips::flickSpeed)
        .Field("flickAlpha", &TrailerScrollTips::flickAlpha);
}

void TrailerScrollTips::Start() {
    _text = Get<Text>();
    // Each pulse is worked out from this colour, so the changes do not build up.
    _textColor = _text->color;
}

void TrailerScrollTips::ResetState() {
    Get<CanvasGroup>()->alpha = 1;
    scroll->onValueChanged.Add(this, &TrailerScrollTips::HandleScroll);
    _show = true;
}

void TrailerScrollTips::Update() {
    // With the defaults the factor swings between 0.8 and 1.2, once in about 12.6 seconds.
    if (_show) _text->color = _textColor.Faded(1 + flickAlpha * std::sin(GameTime() * flickSpeed));
}

void TrailerScrollTips::HandleScroll(float) {
    // Unsubscribing lets only the first scroll start the fade.
    scroll->onValueChanged.Remove(this);
    Get<CanvasFader>()->FadeOut();
    _show = false;
}

}  // namespace Quorvel
