#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace Quorvel {

/// The two reply buttons of a communication. They take presses only once they have risen into place.
class ComReplyPanel : public Widget {
public:
    using Choices = std::array<std::string, 2>;

    static void Describe(Schema<ComReplyPanel>& schema);

    /// An empty choice hides its button.
    void ShowPanel(const Choices& choices);
    void HidePanel();

    std::vector<Ref<Button>> replyButtons;
    std::vector<Ref<Text>> replyButtonTexts;

private:
    void Awake() override;

    void UpdateRise(float progress);

    Ref<CanvasGroup> _canvasGroup;
    float _restY = 0;
};

}  // namespace Quorvel
