/*
 * Places a label over its satellite's screen position in each LateUpdate and reacts to two of the
 * satellite's events, barks and spent rounds. SetTarget makes both connections and must come
 * before the first LateUpdate, which needs the target. When the rounds run out, the label
 * deactivates itself.
 */
#include "game/observation/satellite_info_ui.h"

namespace Quorvel {
namespace {

constexpr Color kSpentDiamond = kWhite.WithAlpha(0.17f);

}  // namespace

void SatelliteInfoUI::Describe(Schema<SatelliteInfoUI>& schema) {
    schema.Extends<Widget>()
        .Needs<CanvasGroup>()
        .Field("barkText", &SatelliteInfoUI::barkText)
        .Field("diamondIcons", &SatelliteInfoUI::diamondIcons)
        .Field("barkTextCanvasGroup", &SatelliteInfoUI::barkTextCanvasGroup)
        .Event("onSelect", &SatelliteInfoUI::onSelect)
        .Operation("Select", &SatelliteInfoUI::Select);
}

void SatelliteInfoUI::Awake() {
    _canvasGroup = Get<CanvasGroup>();
    _mainCamera = Camera::Main();
    barkTextCanvasGroup->alpha = 0;
}

void SatelliteInfoUI::SetTarget(Ref<Satellite> target) {
    _target = target;
    target->onBark.Add(this, &SatelliteInfoUI::HandleTargetBark);
    target->onWaitRoundUpdate.Add(this, &SatelliteInfoUI::HandleTargetWaitRoundUpdate);
    // With five icons and a maxWaitRound of 3 the first three show; rounds beyond the last icon
    // have none.
    for (int i = 0; i < std::ssize(diamondIcons); ++i) diamondIcons[i]->GetObject().SetActive(i < target->maxWaitRound);
}

void SatelliteInfoUI::LateUpdate() {
    const Vec3 onScreen = _mainCamera->WorldToScreen(_target->GetObject().WorldPosition());
    GetRect().anchoredPosition = GetRect().Parent()->ScreenToLocal(onScreen);

    // What is behind the camera lands on the screen too, mirrored.
    const bool inFront = onScreen.z > 0;
    // IsShown reads this alpha, so a label behind the camera is not snapped to either.
    _canvasGroup->alpha = inFront ? 1 : 0;
    _canvasGroup->blocksInput = inFront;
}

void SatelliteInfoUI::HandleTargetBark(const std::string& content) {
    barkTextCanvasGroup->alpha = 1;
    barkText->SetText(content);
}

void SatelliteInfoUI::HandleTargetWaitRoundUpdate(int leftRound) {
    // With 1 round left, the icons from index 1 on turn dim; the max keeps a negative count from
    // becoming an index.
    for (int i = std::max(leftRound, 0); i < std::ssize(diamondIcons); ++i) diamondIcons[i]->color = kSpentDiamond;
    if (leftRound <= 0) GetObject().SetActive(false);
}

}  // namespace Quorvel
