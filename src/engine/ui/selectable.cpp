/*
 * Turns presses, hovering and the interactable flag into one state, and fades the target graphic
 * to the colour for it. The input handlers update their own flag and then call ShowState, which
 * works the state out afresh and starts a transition only when it differs from the one shown. The
 * controls share a single selection, which moves on a press. Buttons and toggles add what a tap
 * does.
 */
#include "engine/ui/selectable.h"

#include "engine/core/application.h"

namespace engine {
namespace {

constexpr Color kHighlightedShade{0.92f, 0.92f, 0.95f, 1};
constexpr Color kPressedShade{0.74f, 0.72f, 0.82f, 1};
constexpr Color kDisabledShade{0.8f, 0.8f, 0.8f, 0.35f};

PerRun<Ref<Selectable>> selectedControl;

}  // namespace

void ColorBlock::Describe(Schema<ColorBlock>& schema) {
    schema.Field("normal", &ColorBlock::normal)
        .Field("highlighted", &ColorBlock::highlighted)
        .Field("pressed", &ColorBlock::pressed)
        .Field("selected", &ColorBlock::selected)
        .Field("disabled", &ColorBlock::disabled)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
}

Color ColorBlock::For(SelectionState state) const {
    switch (state) {
        case SelectionState::Highlighted: return highlighted.value_or(normal * kHighlightedShade);
        case SelectionState::Pressed: return pressed.value_or(normal * kPressedShade);
        case SelectionState::Selected: return selected.value_or(normal);
        case SelectionState::Disabled: return disabled.value_or(normal * kDisabledShade);
        default: return normal;
    }
}

void Selectable::Describe(Schema<Selectable>& schema) {
    schema.Extends<Widget>()
        .Field("interactable", &Selectable::SetInteractable)
        .Optional("targetGraphic", &Selectable::targetGraphic)
        .Field("colors", &Selectable::colors)
        .Field("sound", &Selectable::sound);
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    ShowState();
}

void Selectable::DoStateTransition(State state, bool instant) {
    if (!targetGraphic) return;
    // A fade still running from the previous state would go on writing the same colour field over
    // the new one.
    _fade.Cancel();
    if (instant) {
        targetGraphic->rendererColor = colors.For(state);
    } else {
        _fade = TweenField(targetGraphic, &Graphic::rendererColor, colors.For(state), colors.fadeDuration).RealTime();
    }
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = Find<Graphic>();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    // Counted even when not interactable, because OnPointerUp takes one off regardless. Without
    // this the count would fall to -1, and the next press would bring it only to 0, which does not
    // show as pressed.
    ++_pointersDown;
    if (!_interactable) return;
    // The selection moves before the previous control is asked to show its state, so that it no
    // longer finds itself selected.
    if (const Ref<Selectable> previous = std::exchange(*selectedControl, this)) previous->ShowState();
    ShowState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    --_pointersDown;
    ShowState();
}

void Selectable::OnHover(bool hovered) {
    _hovered = hovered;
    ShowState();
}

// The order of the tests is the priority: a pressed control that is also hovered and selected
// shows as pressed.
Selectable::State Selectable::PresentState() const {
    if (!_interactable) return State::Disabled;
    if (_pointersDown > 0) return State::Pressed;
    if (_hovered) return State::Highlighted;
    return selectedControl->Get() == this ? State::Selected : State::Normal;
}

void Selectable::ShowState() {
    if (!IsRunning() || PresentState() == _shown) return;
    _shown = PresentState();
    DoStateTransition(_shown, false);
}

// Skips the comparison with `_shown`, which starts as Normal although the graphic has not yet been
// given that colour.
void Selectable::ShowStateAtOnce() {
    _shown = PresentState();
    DoStateTransition(_shown, true);
}

void Button::Describe(Schema<Button>& schema) {
    schema.Extends<Selectable>().Event("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    PlaySound();
    onClick.Raise();
}

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Extends<Selectable>()
        .Field("isOn", &Toggle::SetIsOnWithoutNotify)
        .Event("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetIsOn(bool isOn) {
    // The new value is stored before the event, so listeners that call IsOn already see it.
    // Setting the same value raises nothing.
    if (std::exchange(_isOn, isOn) != isOn) onValueChanged.Raise(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    PlaySound();
    SetIsOn(!_isOn);
}

}  // namespace engine
