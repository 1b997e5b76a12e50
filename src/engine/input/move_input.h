#pragma once

#include <string>

#include "engine/tween/behaviour.h"

namespace engine {

/// The control that both ends of the move action use unless scene data names another.
inline constexpr char kMoveControlPath[] = "Stick";

/// Base of a piece of interface that acts as an input control. Derived types extend its schema.
class OnScreenControl : public Behaviour {
public:
    static void Describe(Schema<OnScreenControl>& schema);

    std::string controlPath = kMoveControlPath;

protected:
    void SendValueToControl(Vec2 value) const;

    /// Lets go of the control.
    void OnDisable() override;
};

/// The move action: delivers each value of its control while it is enabled, (0, 0) when it is switched off, and the
/// control's present value when it is switched on again.
class MoveInput : public Component {
public:
    static void Describe(Schema<MoveInput>& schema);

    std::string controlPath = kMoveControlPath;
    Event<Vec2> onMove;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
