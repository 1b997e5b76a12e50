/*
 * Runs a looping text bar as a routine while loading, and puts the waiting prompt in its place
 * with a flick when loading stops. The routine's own running state serves as the loading flag.
 */
#include "game/dialogue_ui/qv_dialog_title.h"

#include "game/ui/ui_flicker.h"

namespace Quorvel {
namespace {

constexpr std::string_view kLoadingTexts[] = {
    "[    ]", "[=   ]", "[==  ]", "[=== ]", "[ ===]", "[  ==]", "[   =]", "[    ]",
    "[   =]", "[  ==]", "[ ===]", "[====]", "[=== ]", "[==  ]", "[=   ]",
};

}  // namespace

void QVDialogTitle::Describe(Schema<QVDialogTitle>& schema) {
    schema.Needs<UIFlicker>()
        .Field("text", &QVDialogTitle::text)
        .Field("waitForInputText", &QVDialogTitle::waitForInputText)
        .Field("animationInterval", &QVDialogTitle::animationInterval);
}

void QVDialogTitle::SetLoadingState(bool state) {
    // Repeating the current state neither restarts the bar nor flicks the title again.
    if (state == _loading.IsRunning()) return;
    if (state) {
        StartRoutine(_loading, PlayLoading());
    } else {
        _loading.Stop();
        text->SetText(waitForInputText);
        Get<UIFlicker>()->Flick();
    }
}

Routine QVDialogTitle::PlayLoading() {
    // Read once, so a changed interval applies from the next start. Fifteen frames at 0.08 seconds
    // make a round of 1.2 seconds.
    const float interval = animationInterval;
    while (true) {
        for (const std::string_view frame : kLoadingTexts) {
            text->SetText(fmt::format("<mspace=1em>{}", frame));
            co_await Seconds(interval);
        }
    }
}

}  // namespace Quorvel
