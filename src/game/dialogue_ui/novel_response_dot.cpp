/*
 * Scales a dot and its ring each frame by blending two motions, noise while the content list types
 * and a slow sine while it does not. One blend value eases between them, so a change of state does
 * not make them jump. The end of typing and the arrival of choices both start a delayed hint on
 * the same handle, where the later one replaces the earlier.
 */
#include "game/dialogue_ui/novel_response_dot.h"

#include "engine/core/random.h"
#include "game/dialogue_ui/novel_click_tips.h"
#include "game/dialogue_ui/novel_content_list.h"

namespace Quorvel {

constexpr float kSpeakFollowRate = 7;
constexpr float kSpeakNoiseRow = 721.34f;
constexpr float kIdleDotScale = 0.5f;
constexpr float kIdleRingScale = 1.5f;
constexpr float kImpactStartScale = 0.75f;
constexpr float kImpactAlpha = 0.5f;

void NovelResponseDot::Describe(Schema<NovelResponseDot>& schema) {
    schema.Field("contentList", &NovelResponseDot::contentList)
        .Field("clickTips", &NovelResponseDot::clickTips)
        .Field("dot", &NovelResponseDot::dot)
        .Field("ring", &NovelResponseDot::ring)
        .Field("impact", &NovelResponseDot::impact)
        .Field("speakSpeed", &NovelResponseDot::speakSpeed)
        .Field("speakScaleDelta", &NovelResponseDot::speakScaleDelta)
        .Field("speakRingOffset", &NovelResponseDot::speakRingOffset)
        .Field("breatheSpeed", &NovelResponseDot::breatheSpeed)
        .Field("breatheScaleDelta", &NovelResponseDot::breatheScaleDelta)
        .Field("impactTime", &NovelResponseDot::impactTime)
        .Field("tipsDelayShowTime", &NovelResponseDot::tipsDelayShowTime)
        .Operation("HandleNewChoices", &NovelResponseDot::HandleNewChoices)
        .Operation("ClearDelayTips", &NovelResponseDot::ClearDelayTips);
}

void NovelResponseDot::Start() {
    // The authored scales are the base for each frame's product; multiplying the current scale
    // instead would let the changes pile up.
    _dotScale = dot->scale;
    _ringScale = ring->scale;
}

void NovelResponseDot::Update() {
    const bool typing = contentList->Typing();
    // Only the frame on which typing ends starts the wait. Starting it on each idle frame would
    // never let it run out.
    if (_cacheTyping && !typing) StartRoutine(_delayShowTips, ShowTipsLater(false));
    _cacheTyping = typing;

    // Closes a share of the remaining gap, about 7/60 or 12 percent a frame at 60 frames a second.
    // The clamp keeps a long frame from overshooting.
    _speakAmp = Lerp(_speakAmp, typing ? 1.0f : 0.0f, Clamp01(kSpeakFollowRate * DeltaTime()));
    const float voice = 1 + PerlinNoise(kSpeakNoiseRow, GameTime() * speakSpeed) * speakScaleDelta;
    const float breath = breatheScaleDelta * std::sin(GameTime() * breatheSpeed);
    // The ring breathes against the dot: with a delta of 0.15, the dot peaks at 0.575 of its size
    // as the ring shrinks to 1.275 of its own.
    dot->scale = _dotScale * Lerp((1 + breath) * kIdleDotScale, voice, _speakAmp);
    ring->scale = _ringScale * Lerp((1 - breath) * kIdleRingScale, voice + speakRingOffset, _speakAmp);
}

void NovelResponseDot::HandleNewChoices() {
    impact->GetObject().scale = Vec3(kImpactStartScale);
    TweenScale(impact->GetObject(), 1, impactTime).Ease(Ease::OutCubic);

    const float half = impactTime / 2;
    TweenAlpha(impact, kImpactAlpha, half).Ease(Ease::OutCubic);
    // The delay lets the rise finish first. With an impact time of 0.6 the alpha reaches 0.5 at
    // 0.3 seconds and 0 as the growth ends.
    TweenAlpha(impact, 0, half).Delay(half).Ease(Ease::InCubic);
    StartRoutine(_delayShowTips, ShowTipsLater(true));
}

Routine NovelResponseDot::ShowTipsLater(bool chooseMode) {
    co_await Seconds(tipsDelayShowTime);
    clickTips->Show(chooseMode);
}

}  // namespace Quorvel
