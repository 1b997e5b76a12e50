/*
 * Runs the two choice buttons through showing and choosing, each as a routine with a wait in it.
 * The handles of these routines serve as the state: while a choice is being carried out, new
 * choices and further presses are ignored. The chosen index goes out through onChoose after both
 * buttons have begun to hide.
 */
#include "game/dialogue_ui/novel_choice_ui.h"

namespace Quorvel {

void NovelChoiceUI::Describe(Schema<NovelChoiceUI>& schema) {
    schema.Field("buttonA", &NovelChoiceUI::buttonA)
        .Field("buttonB", &NovelChoiceUI::buttonB)
        .Field("delayShowTime", &NovelChoiceUI::delayShowTime)
        .Field("delayChooseTime", &NovelChoiceUI::delayChooseTime)
        .Event("onReceiveChoices", &NovelChoiceUI::onReceiveChoices)
        .Event("onChoose", &NovelChoiceUI::onChoose)
        .Operation("HandleChoose", &NovelChoiceUI::HandleChoose);
}

void NovelChoiceUI::SetChoices(const std::string& choiceA, const std::string& choiceB) {
    if (_choosing.IsRunning()) return;
    onReceiveChoices.Raise();

    // A show that is still waiting has the same texts, and restarting it would let quick taps put it off for good.
    if (!_showing.IsRunning()) StartRoutine(_showing, ShowChoices(choiceA, choiceB));
}

void NovelChoiceUI::HandleChoose(int index) {
    if (_choosing.IsRunning()) return;
    // A show still waiting would otherwise bring the buttons up after the choice.
    _showing.Stop();
    StartRoutine(_choosing, Choose(index));
}

// The texts are taken by value because the routine reads them after its wait, when the caller's
// strings may be gone.
Routine NovelChoiceUI::ShowChoices(std::string choiceA, std::string choiceB) {
    co_await Seconds(delayShowTime);
    // Both buttons get the taller height: needs of 80 and 120 make both 120.
    const float height = std::max(buttonA->UpdateText(choiceA), buttonB->UpdateText(choiceB));
    buttonA->GetRect().SetHeight(height);
    buttonB->GetRect().SetHeight(height);
    buttonA->Show();
    buttonB->Show();
}

Routine NovelChoiceUI::Choose(int index) {
    // Input stops before the wait, so neither button takes a press during it.
    buttonA->StopInput();
    buttonB->StopInput();
    co_await Seconds(delayChooseTime);
    buttonA->Hide();
    buttonB->Hide();
    onChoose.Raise(index);
}

}  // namespace Quorvel
