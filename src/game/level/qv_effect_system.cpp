/*
 * Routes effect names to the effect objects held by the one instance. The two overloads split the
 * names by what they need, a position or an object, and a name given to the wrong overload is
 * ignored.
 */
#include "game/level/qv_effect_system.h"

#include "game/effects/stardust_sound.h"
#include "game/level/star_bridge_activation.h"
#include "game/level/star_bridge_sprite.h"

namespace Quorvel {

void QVEffectSystem::Describe(Schema<QVEffectSystem>& schema) {
    schema.Field("stardustSound", &QVEffectSystem::stardustSound)
        .Field("stardustParticle", &QVEffectSystem::stardustParticle)
        .Field("starBridgeSprite", &QVEffectSystem::starBridgeSprite)
        .Field("starBridgeActivation", &QVEffectSystem::starBridgeActivation);
}

void QVEffectSystem::PlayEffect(std::string_view eventName, Vec3 position) {
    if (eventName != kStardust) return;
    // The offset can take a world position directly because the system sits at the origin.
    Instance->stardustParticle->shapeOffset = position;
    Instance->stardustParticle->Emit(1);
    Instance->stardustSound->HandleCollect();
}

void QVEffectSystem::PlayEffect(std::string_view eventName, Ref<Object> target) {
    // The two names differ, so at most one of these lines acts.
    if (eventName == kStarBridge) Instance->starBridgeSprite->PlayAnimation(target);
    if (eventName == kActivateStarBridge) Instance->starBridgeActivation->Activate(target);
}

}  // namespace Quorvel
