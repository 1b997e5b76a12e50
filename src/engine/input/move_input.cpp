/*
 * Carries a vector from the interface to the game through a control that both sides look up by
 * path: the on-screen side stores and raises it there, and the move action subscribes and raises
 * it again.
 */
#include "engine/input/move_input.h"

#include "engine/input/input.h"

namespace engine {

void OnScreenControl::Describe(Schema<OnScreenControl>& schema) {
    schema.Field("controlPath", &OnScreenControl::controlPath);
}

void OnScreenControl::SendValueToControl(Vec2 value) const {
    Input::Control& control = Input::Get().ControlAt(controlPath);
    // Stored before it is raised, because `MoveInput::OnEnable` reads it from here to catch up.
    control.value = value;
    control.onValue.Raise(value);
}

void OnScreenControl::OnDisable() {
    SendValueToControl({0, 0});
}

void MoveInput::Describe(Schema<MoveInput>& schema) {
    schema.Field("controlPath", &MoveInput::controlPath).Event("onMove", &MoveInput::onMove);
}

void MoveInput::OnEnable() {
    Input::Control& control = Input::Get().ControlAt(controlPath);
    control.onValue.Add(this, [this](Vec2 value) { onMove.Raise(value); });
    onMove.Raise(control.value);
}

void MoveInput::OnDisable() {
    // The path must still be the one that `OnEnable` subscribed under, since the control is looked
    // up afresh.
    Input::Get().ControlAt(controlPath).onValue.Remove(this);
    onMove.Raise({0, 0});
}

}  // namespace engine
