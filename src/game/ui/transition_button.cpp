/*
 * Passes each state change of a button on to listeners, so that a colour setter can tint its own
 * graphic with the colour its block holds for that state.
 */
#include "game/ui/transition_button.h"

namespace Quorvel {

void TransitionButton::Describe(Schema<TransitionButton>& schema) {
    schema.Extends<Button>().Event("onStateChange", &TransitionButton::onStateChange);
}

void TransitionButton::DoStateTransition(State state, bool instant) {
    Button::DoStateTransition(state, instant);
    // Raised after the base class has made its own transition; `instant` is not passed on.
    onStateChange.Raise(state);
}

void TransitionButtonColorSetter::Describe(Schema<TransitionButtonColorSetter>& schema) {
    schema.Field("targetButton", &TransitionButtonColorSetter::targetButton)
        .Field("transitionColor", &TransitionButtonColorSetter::transitionColor);
}

void TransitionButtonColorSetter::Awake() {
    targetButton->onStateChange.Add(this, [this, graphic = Get<Graphic>()](TransitionButton::State state) {
        graphic->rendererColor = transitionColor.For(state);
    });
}

}  // namespace Quorvel
