/*
 * Fades a card in and out for one inspected satellite. SetTarget fills and shows it, ClearTarget
 * drops the target and hides it, and ConfirmCom passes the target on to the listeners of
 * onConfirmCom.
 */
#include "game/observation/satellite_detail_panel.h"

#include "engine/core/strings.h"

namespace Quorvel {
namespace {

constexpr float kFadeTime = 0.5f;
constexpr std::string_view kTipsFormat = "该目标将在 {0} 次通信后消失";

}  // namespace

void SatelliteDetailPanel::Describe(Schema<SatelliteDetailPanel>& schema) {
    schema.Needs<CanvasGroup>()
        .Field("nicknameText", &SatelliteDetailPanel::nicknameText)
        .Field("tipsText", &SatelliteDetailPanel::tipsText)
        .Event("onConfirmCom", &SatelliteDetailPanel::onConfirmCom)
        .Operation("ConfirmCom", &SatelliteDetailPanel::ConfirmCom);
}

void SatelliteDetailPanel::Awake() {
    _canvasGroup = Get<CanvasGroup>();
    _canvasGroup->alpha = 0;
    _canvasGroup->blocksInput = false;
}

void SatelliteDetailPanel::SetTarget(Ref<Satellite> target) {
    _inspectTarget = target;
    SetShown(true);
    nicknameText->SetText(target->nickname);
    // The count is taken now, and the text keeps it until the next SetTarget.
    tipsText->SetText(Format(kTipsFormat, target->WaitRoundLeft()));
}

void SatelliteDetailPanel::ClearTarget() {
    _inspectTarget = nullptr;
    SetShown(false);
}

void SatelliteDetailPanel::ConfirmCom() {
    // A copy, because the first listener may clear the target.
    if (const Ref<Satellite> target = _inspectTarget) onConfirmCom.Raise(target);
}

void SatelliteDetailPanel::SetShown(bool shown) {
    // Input switches at once and only the alpha takes time, so a card that is fading out no longer
    // blocks presses.
    _canvasGroup->blocksInput = shown;
    _fade.Cancel();
    _fade = TweenAlpha(_canvasGroup, shown ? 1 : 0, kFadeTime);
}

}  // namespace Quorvel
