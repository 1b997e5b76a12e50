/*
 * Fills a column of buttons from the bottom with the given texts and reports which text was
 * chosen. Start records where each button rests and listens to its click; ShowOptions needs both
 * the places and the canvas group, so it must come later. _topButton ties the two numberings
 * together: a button's index minus _topButton is the index of its text.
 */
#include "game/desk/title_dialog_option.h"

namespace Quorvel {

// Each row above the bottom one slides further, and for longer.
constexpr float kSlideHeightPerRow = 30;
constexpr float kSlideTimePerRow = 0.1f;
constexpr float kSlideBaseTime = 0.2f;

void TitleDialogOption::Describe(Schema<TitleDialogOption>& schema) {
    schema.Needs<CanvasGroup>()
        .Required("buttons", &TitleDialogOption::buttons)
        .Required("buttonTexts", &TitleDialogOption::buttonTexts)
        .Event("onChooseOption", &TitleDialogOption::onChooseOption);
}

void TitleDialogOption::Start() {
    for (int index = 0; index < std::ssize(buttons); ++index) {
        _buttonPositions.push_back(buttons[index]->GetRect().anchoredPosition);
        buttons[index]->onClick.Add(this, [this, index] { HandleClickButton(index); });
    }
    _canvasGroup = Get<CanvasGroup>();
    HideOptions();
}

void TitleDialogOption::ShowOptions(std::span<const std::string> optionTexts) {
    // One text is kept even if all are empty.
    while (optionTexts.size() > 1 && optionTexts.back().empty()) {
        optionTexts = optionTexts.first(optionTexts.size() - 1);
    }
    // With three buttons and two texts this is 1: button 0 is switched off, and button 2 shows
    // text 1.
    _topButton = static_cast<int>(std::ssize(buttons) - std::ssize(optionTexts));
    _canvasGroup->alpha = 1;

    for (int index = 0; index < std::ssize(buttons); ++index) {
        buttons[index]->GetObject().SetActive(index >= _topButton);
        if (index < _topButton) continue;

        buttonTexts.at(index)->SetText(optionTexts[index - _topButton]);
        const Tween slide = SlideIn(index);
        // The top row has the longest slide, 0.5 s for the third row against 0.3 s for the bottom
        // one, so its end means that all have arrived.
        if (index == _topButton) slide.OnComplete([this] { _canvasGroup->blocksInput = true; });
    }
}

Tween TitleDialogOption::SlideIn(int index) {
    const auto row = static_cast<float>(std::ssize(buttons) - index);
    const Vec2 place = _buttonPositions[index];
    const Ref<Rect> rect = &buttons[index]->GetRect();
    rect->anchoredPosition = place + Vec2(0, kSlideHeightPerRow * row);
    return TweenProperty(rect, &Rect::Y, &Rect::SetY, place.y, kSlideBaseTime + kSlideTimePerRow * row)
        .Ease(Ease::OutCubic);
}

void TitleDialogOption::HideOptions() const {
    _canvasGroup->alpha = 0;
    _canvasGroup->blocksInput = false;
}

void TitleDialogOption::HandleClickButton(int index) {
    // A listener must not show new options directly from this event, as they would be hidden right
    // after it.
    onChooseOption.Raise(index - _topButton);
    HideOptions();
}

}  // namespace Quorvel
