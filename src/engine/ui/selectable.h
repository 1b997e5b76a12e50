#pragma once

#include <optional>

#include "engine/audio/audio.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace engine {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

/// A tint for each state of a control. One that is left out is a shade of `normal`.
struct ColorBlock {
    static void Describe(Schema<ColorBlock>& schema);

    Color For(SelectionState state) const;

    Color normal;
    std::optional<Color> highlighted;
    std::optional<Color> pressed;
    std::optional<Color> selected;
    std::optional<Color> disabled;
    float fadeDuration = 0.1f;  ///< In real time.
};

/// Base of the controls. It shows its state in the renderer colour of `targetGraphic`, which is the graphic on its own
/// object unless told. The control that was pressed last stays selected.
///
///     Button:
///       targetGraphic: Icon
///       colors: {pressed: signal, disabled: [white, 0.2]}
///       sound: UIBack          # "" for none
///       interactable: false
class Selectable : public Widget, public PressListener, public HoverListener {
public:
    using State = SelectionState;

    static void Describe(Schema<Selectable>& schema);

    /// A control that is not interactable does nothing, but still keeps presses from what lies behind it.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    SoundName sound;

protected:
    explicit Selectable(std::string defaultSound) : sound{std::move(defaultSound)} {}

    /// Shows a new state. It is also called, instantly, with the state in which the control is enabled and starts.
    virtual void DoStateTransition(State state, bool instant);

    void PlaySound() { Audio::Get().Play(this, sound); }

    void Awake() override;
    void OnEnable() override { ShowStateAtOnce(); }
    void Start() override { ShowStateAtOnce(); }
    void OnPointerDown(const PointerEvent& event) override;

private:
    void OnPointerUp(const PointerEvent& event) override;
    void OnHover(bool hovered) override;

    State PresentState() const;
    void ShowState();
    void ShowStateAtOnce();

    bool _interactable = true;
    bool _hovered = false;
    int _pointersDown = 0;
    State _shown = State::Normal;
    Tween _fade;
};

/// Plays its sound and raises `onClick` when it is tapped.
class Button : public Selectable, public ClickListener {
public:
    static void Describe(Schema<Button>& schema);

    Button() : Selectable("UIPress") {}

    Event<> onClick;

private:
    void OnPointerClick(const PointerEvent& event) override;
};

/// A switch that each tap turns over: `Toggle: {isOn: true, onValueChanged: [...]}`.
class Toggle : public Selectable, public ClickListener {
public:
    static void Describe(Schema<Toggle>& schema);

    Toggle() : Selectable("UIToggle") {}

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn) { _isOn = isOn; }

    Event<bool> onValueChanged;

private:
    void OnPointerClick(const PointerEvent& event) override;

    bool _isOn = false;
};

}  // namespace engine
