/*
 * Plays a short connecting animation as a timed sequence. OnEnable resets what the last run left
 * behind and starts Play, which times the fades and calls ShowConnected at the turn. Meanwhile
 * Update turns the rings and counts the dots, each until its own flag stops it: _updateLoadingText
 * when the text changes, and _loadingComplete when the rings have faded.
 */
#include "game/quest_ui/quest_loading_ui.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"

namespace Quorvel {
namespace {

constexpr float kRingsEntryScale = 1.5f;
constexpr float kRingsExitScale = 0.9f;
constexpr float kCheckEntryScale = 1.2f;

// Each ring shimmers along a row of the noise of its own.
constexpr float kFirstNoiseRow = 7.4f;
constexpr float kNoiseRowStep = 23.2f;
constexpr float kRingMinAlpha = 0.4f;
constexpr float kRingMaxAlpha = 0.8f;

/// From no dot to three, each for as long.
constexpr float kDotSteps = 3.99f;

}  // namespace

void QuestLoadingUI::Describe(Schema<QuestLoadingUI>& schema) {
    schema.Needs<CanvasGroup>()
        .Field("loadingTime", &QuestLoadingUI::loadingTime)
        .Field("tipsWaitTime", &QuestLoadingUI::tipsWaitTime)
        .Field("transitionTime", &QuestLoadingUI::transitionTime)
        .Field("ringTransforms", &QuestLoadingUI::ringTransforms)
        .Field("ringRotationSpeeds", &QuestLoadingUI::ringRotationSpeeds)
        .Field("loadingCheckImage", &QuestLoadingUI::loadingCheckImage)
        .Field("ringCanvasGroup", &QuestLoadingUI::ringCanvasGroup)
        .Field("alphaNoiseSpeed", &QuestLoadingUI::alphaNoiseSpeed)
        .Field("loadingSound", &QuestLoadingUI::loadingSound)
        .Field("tipsText", &QuestLoadingUI::tipsText)
        .Field("textCanvasGroup", &QuestLoadingUI::textCanvasGroup)
        .Field("loadingText", &QuestLoadingUI::loadingText)
        .Field("finalText", &QuestLoadingUI::finalText)
        .Field("loadingTextDotSpeed", &QuestLoadingUI::loadingTextDotSpeed);
}

void QuestLoadingUI::OnEnable() {
    // All three dots are in the text from the start; Update only changes how many characters are
    // visible.
    tipsText->SetText(loadingText + "...");
    _updateLoadingText = true;
    _loadingComplete = false;
    loadingCheckImage->color = kWhite.WithAlpha(0);
    _canvasGroup->alpha = 0;
    _canvasGroup->blocksInput = true;
    ringCanvasGroup->alpha = 1;
    ringCanvasGroup->GetObject().scale = Vec3(kRingsEntryScale);
    for (const Ref<Image>& ring : ringTransforms) ring->GetObject().scale = Vec3(1);

    Audio::Get().Play(this, loadingSound);
    StartRoutine(Play());
}

// With the default times, the check mark starts at 0.7 seconds, the fade out at 1.1, and the
// object is disabled at 1.4.
Routine QuestLoadingUI::Play() {
    TweenAlpha(_canvasGroup, 1, transitionTime);
    TweenScale(ringCanvasGroup->GetObject(), 1, transitionTime).Ease(Ease::OutCubic);
    co_await Seconds(loadingTime);

    ShowConnected();
    co_await Seconds(transitionTime);
    // Set only after the rings' fade, so that they do not freeze while still visible.
    _loadingComplete = true;
    // ShowConnected's fade is part of the tips' time, so 0.4 leaves 0.1 to wait. tipsWaitTime
    // should not be shorter than transitionTime.
    co_await Seconds(tipsWaitTime - transitionTime);

    TweenAlpha(_canvasGroup, 0, transitionTime);
    co_await Seconds(transitionTime);
    _canvasGroup->blocksInput = false;
    SetEnabled(false);
}

void QuestLoadingUI::ShowConnected() {
    // The text fades out in half the time and back in during the other half, so the words change
    // while they are invisible.
    TweenAlpha(textCanvasGroup, 0, transitionTime / 2).OnComplete([this] { ShowFinalText(); });

    TweenAlpha(ringCanvasGroup, 0, transitionTime).Ease(Ease::OutCubic);
    TweenScale(ringCanvasGroup->GetObject(), kRingsExitScale, transitionTime).Ease(Ease::OutCubic);

    loadingCheckImage->GetObject().scale = Vec3(kCheckEntryScale);
    TweenScale(loadingCheckImage->GetObject(), 1, transitionTime).Ease(Ease::InOutCubic);
    TweenAlpha(loadingCheckImage, 1, transitionTime).Ease(Ease::InOutCubic);
}

void QuestLoadingUI::ShowFinalText() {
    // Update must stop limiting the characters here, and the limit it left must be lifted below,
    // or the final text could be cut short.
    _updateLoadingText = false;
    tipsText->SetText(finalText);
    tipsText->maxVisibleCharacters = Text::kAllVisible;
    TweenAlpha(textCanvasGroup, 1, transitionTime / 2);
}

void QuestLoadingUI::Update() {
    if (_loadingComplete) return;

    for (std::size_t i = 0; i < ringTransforms.size(); ++i) {
        Image& ring = *ringTransforms[i];
        // A ring without a speed of its own makes at() throw.
        ring.GetObject().Rotate({0, 0, ringRotationSpeeds.at(i) * DeltaTime()});
        // The rows are 7.4, 30.6, 53.8 and so on, which keeps the rings from shimmering in step.
        const float noiseRow = kFirstNoiseRow + static_cast<float>(i) * kNoiseRowStep;
        ring.color.a = Lerp(kRingMinAlpha, kRingMaxAlpha, PerlinNoise(noiseRow, GameTime() * alphaNoiseSpeed));
    }
    if (_updateLoadingText) {
        // The fraction stays below 1, so the product stays below 4 and the floor gives 0 to 3. A
        // fraction of 0.6 gives 2.39, hence two dots.
        const int dots = FloorToInt(glm::fract(loadingTextDotSpeed * GameTime()) * kDotSteps);
        // Characters are counted, not bytes: the default text has 6 characters, so two dots make 8
        // visible.
        tipsText->maxVisibleCharacters = CountCharacters(loadingText) + dots;
    }
}

}  // namespace Quorvel
