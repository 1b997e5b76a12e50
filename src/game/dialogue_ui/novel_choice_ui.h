#pragma once

#include <string>

#include "game/dialogue_ui/novel_choice_button.h"
#include "game/prelude.h"

namespace Quorvel {

/// Offers the novel's two choices on buttons of one height, and reports the one that was pressed.
class NovelChoiceUI : public Component {
public:
    static void Describe(Schema<NovelChoiceUI>& schema);

    // From a press until its `onChoose` the choice is made, and both of these do nothing.
    void SetChoices(const std::string& choiceA, const std::string& choiceB);
    void HandleChoose(int index);

    Ref<NovelChoiceButton> buttonA;
    Ref<NovelChoiceButton> buttonB;
    float delayShowTime = 0.2f;
    float delayChooseTime = 0.5f;
    Event<> onReceiveChoices;
    Event<int> onChoose;

private:
    Routine ShowChoices(std::string choiceA, std::string choiceB);
    Routine Choose(int index);

    RoutineHandle _showing;
    RoutineHandle _choosing;
};

}  // namespace Quorvel
