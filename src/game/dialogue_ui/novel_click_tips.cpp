/*
 * Fades a text hint in and out while a routine makes it pulse. The fade drives the renderer's
 * alpha and the pulse the text's own, so neither overwrites the other. One flag guards showing and
 * hiding, so a repeated call changes nothing.
 */
#include "game/dialogue_ui/novel_click_tips.h"

namespace Quorvel {

void NovelClickTips::Describe(Schema<NovelClickTips>& schema) {
    schema.Needs<Text>()
        .Required("continueString", &NovelClickTips::continueString)
        .Required("chooseString", &NovelClickTips::chooseString)
        .Field("tweenInTime", &NovelClickTips::tweenInTime)
        .Field("tweenInType", &NovelClickTips::tweenInType)
        .Field("tweenOutTime", &NovelClickTips::tweenOutTime)
        .Field("tweenOutType", &NovelClickTips::tweenOutType)
        .Field("minFlickAlpha", &NovelClickTips::minFlickAlpha)
        .Field("maxFlickAlpha", &NovelClickTips::maxFlickAlpha)
        .Field("flickSpeed", &NovelClickTips::flickSpeed)
        .Operation("Hide", &NovelClickTips::Hide);
}

void NovelClickTips::Start() {
    _text = Get<Text>();
    _text->SetRendererAlpha(0);
}

void NovelClickTips::Show(bool chooseMode) {
    if (_show) return;
    _show = true;
    _text->SetText((chooseMode ? chooseString : continueString).Resolve());
    Fade(1, tweenInTime).Ease(tweenInType);
    StartRoutine(_pulse, Pulse());
}

void NovelClickTips::Hide() {
    if (!_show) return;
    _show = false;
    // The pulse stops only when the fade out completes, so the hint does not freeze while it can
    // still be seen.
    Fade(0, tweenOutTime).Ease(tweenOutType).OnComplete([this] { _pulse.Stop(); });
}

Tween NovelClickTips::Fade(float alpha, float seconds) {
    // Without this, a hide during the fade in would leave two tweens writing the same alpha.
    _fade.Cancel();
    _fade = TweenProperty(_text, &Graphic::RendererAlpha, &Graphic::SetRendererAlpha, alpha, seconds);
    return _fade;
}

Routine NovelClickTips::Pulse() {
    for (float time = 0;; time += DeltaTime()) {
        // The sine is mapped from -1..1 to 0..1, so with limits of 0.3 and 0.6 the alpha starts at
        // 0.45.
        _text->SetAlpha(Lerp(minFlickAlpha, maxFlickAlpha, std::sin(time * flickSpeed) * 0.5f + 0.5f));
        co_await NextFrame();
    }
}

}  // namespace Quorvel
