#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace Quorvel {

/// The desk's option buttons. They fill up from the bottom, and take presses once all have slid into place.
class TitleDialogOption : public Behaviour {
public:
    static void Describe(Schema<TitleDialogOption>& schema);

    /// Leaves out the empty texts at the end. There must be a button for each of the others.
    void ShowOptions(std::span<const std::string> optionTexts);
    void HideOptions() const;

    std::vector<Ref<Button>> buttons;  ///< From the top to the bottom.
    std::vector<Ref<Text>> buttonTexts;
    Event<int> onChooseOption;  ///< With the index of the chosen text.

private:
    void Start() override;

    Tween SlideIn(int index);
    void HandleClickButton(int index);

    std::vector<Vec2> _buttonPositions;
    Ref<CanvasGroup> _canvasGroup;
    int _topButton = 0;  ///< The one that shows the first text.
};

}  // namespace Quorvel
