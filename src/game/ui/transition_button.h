#pragma once

#include "engine/ui/selectable.h"
#include "game/prelude.h"

namespace Quorvel {

/// A button that tells others of its state, so that more than one graphic can show it.
class TransitionButton : public Button {
public:
    static void Describe(Schema<TransitionButton>& schema);

    Event<State> onStateChange;

private:
    void DoStateTransition(State state, bool instant) override;
};

/// Tints the graphic on its object by the state of a `TransitionButton`, at once.
class TransitionButtonColorSetter : public Component {
public:
    static void Describe(Schema<TransitionButtonColorSetter>& schema);

    Ref<TransitionButton> targetButton;
    ColorBlock transitionColor;

private:
    void Awake() override;
};

}  // namespace Quorvel
