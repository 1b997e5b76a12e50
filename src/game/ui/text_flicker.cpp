/*
 * Pulses a text's alpha every frame until Blink takes over with a white fade and switches the
 * object off. `_flickering` decides which of the two writes the colour, and enabling the object
 * again restarts the pulse from full strength.
 */
#include "game/ui/text_flicker.h"

namespace Quorvel {
namespace {

constexpr float kBlinkTime = 0.35f;

}  // namespace

void TextFlicker::Describe(Schema<TextFlicker>& schema) {
    schema.Needs<Text>()
        .Field("flickerSpeed", &TextFlicker::flickerSpeed)
        .Field("flickerOpacity", &TextFlicker::flickerOpacity)
        .Optional("backgroundImage", &TextFlicker::backgroundImage)
        .Operation("Blink", &TextFlicker::Blink);
}

void TextFlicker::Blink() {
    // Must be cleared, or Update would write over the fading colour each frame.
    _flickering = false;
    TweenValue(1, 0, kBlinkTime, [this](float alpha) { _text->color = kWhite.WithAlpha(alpha); })
        .Ease(Ease::OutCubic)
        .OnComplete([this] { GetObject().SetActive(false); });
    if (backgroundImage) TweenAlpha(backgroundImage, 0, kBlinkTime).Ease(Ease::OutCubic);
}

void TextFlicker::OnEnable() {
    _time = 0;
    _flickering = true;
}

void TextFlicker::Update() {
    if (!_flickering) return;

    // Each pulse dims through its first half and rests in the second.
    const float phase = glm::fract(_time * flickerSpeed);
    // With an opacity of 0.4, phase 0 gives 1, phase 0.25 gives 0.7, and from 0.5 on it stays at
    // 0.4 until the next pulse jumps back to 1.
    _text->color = _textColor.Faded(Lerp(flickerOpacity, 1.0f, Clamp01(1 - 2 * phase)));
    _time += DeltaTime();
}

}  // namespace Quorvel
