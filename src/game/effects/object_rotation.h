#pragma once

#include "game/prelude.h"

namespace Quorvel {

/// Spins its object while it is enabled.
class ObjectRotation : public Behaviour {
public:
    static void Describe(Schema<ObjectRotation>& schema);

    bool resetOnEnable = false;
    Vec3 rotationSpeed;  ///< Degrees a second about the object's own axes.

private:
    void Awake() override { _startRotation = GetObject().WorldRotation(); }
    void OnEnable() override;
    void Update() override { GetObject().Rotate(rotationSpeed * DeltaTime()); }

    Quat _startRotation;
};

}  // namespace Quorvel
