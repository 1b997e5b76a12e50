/*
 * Asks GameDirector for the current quest id and writes one of two colours into the material on
 * the same object.
 */
#include "game/effects/antenna_light.h"

#include "engine/render/renderer.h"
#include "game/director/game_director.h"

namespace Quorvel {

void AntennaLight::Describe(Schema<AntennaLight>& schema) {
    schema.Field("questEmptyColor", &AntennaLight::questEmptyColor)
        .Field("questSetColor", &AntennaLight::questSetColor)
        .Operation("UpdateColor", &AntennaLight::UpdateColor);
}

void AntennaLight::UpdateColor() const {
    // An empty id means that no quest is chosen.
    const bool hasTarget = !GameDirector::Instance->CurrentQuestId().empty();
    Get<MaterialRenderer>()->material.SetColor("_BaseColor", hasTarget ? questSetColor : questEmptyColor);
}

}  // namespace Quorvel
