#pragma once

#include "game/prelude.h"

namespace Quorvel {

/// Keeps the camera shaking while it is enabled: each impulse of the source on its object follows on as the last one
/// begins to die away.
class ConstantImpulse : public Component {
public:
    static void Describe(Schema<ConstantImpulse>& schema);

private:
    void OnEnable() override { StartRoutine(_shaking, Shake()); }
    void OnDisable() override { _shaking.Stop(); }

    Routine Shake();

    RoutineHandle _shaking;
};

}  // namespace Quorvel
