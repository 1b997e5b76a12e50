#pragma once

#include <string>
#include <string_view>

#include "engine/ui/text.h"
#include "game/prelude.h"

namespace Quorvel {

/// The radio window's title bar: a running bar while the other side is sending, and a prompt while it waits.
class QVDialogTitle : public Behaviour {
public:
    static void Describe(Schema<QVDialogTitle>& schema);

    void SetLoadingState(bool state);

    /// While loading, the bar's next frame replaces it.
    void SetTextContent(std::string_view content) const { text->SetText(content); }

    Ref<Text> text;
    std::string waitForInputText = "等待您的回应";
    float animationInterval = 0.08f;

private:
    Routine PlayLoading();

    RoutineHandle _loading;
};

}  // namespace Quorvel
