/*
 * On enabling, puts back the world rotation that Awake stored, if `resetOnEnable` is set;
 * otherwise the spin goes on from the present rotation.
 */
#include "game/effects/object_rotation.h"

namespace Quorvel {

void ObjectRotation::Describe(Schema<ObjectRotation>& schema) {
    schema.Field("resetOnEnable", &ObjectRotation::resetOnEnable)
        .Field("rotationSpeed", &ObjectRotation::rotationSpeed);
}

void ObjectRotation::OnEnable() {
    if (resetOnEnable) GetObject().SetWorldRotation(_startRotation);
}

}  // namespace Quorvel
