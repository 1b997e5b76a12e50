/*
 * Keeps an image and a text in step with the toggle on the same object. Start sets them once and
 * then listens for changes; both ways end in UpdateVisualElements, which reads the toggle's state
 * afresh.
 */
#include "game/ui/toggle_swapper.h"

#include "engine/ui/selectable.h"

namespace Quorvel {

void ToggleSwapper::Describe(Schema<ToggleSwapper>& schema) {
    schema.Needs<Toggle>()
        .Optional("targetImage", &ToggleSwapper::targetImage)
        .Field("onSprite", &ToggleSwapper::onSprite)
        .Field("offSprite", &ToggleSwapper::offSprite)
        .Optional("targetText", &ToggleSwapper::targetText)
        .Field("changeTextColor", &ToggleSwapper::changeTextColor)
        .Field("onText", &ToggleSwapper::onText)
        .Field("onTextColor", &ToggleSwapper::onTextColor)
        .Field("offText", &ToggleSwapper::offText)
        .Field("offTextColor", &ToggleSwapper::offTextColor)
        .Operation("UpdateVisualElements", &ToggleSwapper::UpdateVisualElements);
}

void ToggleSwapper::UpdateVisualElements() const {
    const bool isOn = Get<Toggle>()->IsOn();
    if (targetImage) targetImage->sprite = isOn ? onSprite : offSprite;
    // Image and text are each optional, so a missing image does not keep the text from changing.
    if (!targetText) return;

    targetText->SetText(isOn ? onText : offText);
    if (changeTextColor) targetText->color = isOn ? onTextColor : offTextColor;
}

void ToggleSwapper::Start() {
    // The listener hears only of later changes, so the state the toggle starts with has to be
    // shown here.
    UpdateVisualElements();
    Get<Toggle>()->onValueChanged.Add(this, [this](bool) { UpdateVisualElements(); });
}

}  // namespace Quorvel
