#include "game/level/collectable.h"

#include "game/level/qv_effect_system.h"
#include "game/level/qv_player_controller.h"
#include "game/level/qv_stardust_manager.h"

namespace Quorvel {

void Collectable::Describe(Schema<Collectable>& schema) {
    schema.Event("onCollect", &Collectable::onCollect);
}

void Collectable::Collect() {
    if (!std::exchange(_collected, true)) onCollect.Raise();
}

void CollectableStardust::Describe(Schema<CollectableStardust>& schema) {
    schema.Extends<Collectable>()
        .Field("pushDirection", &CollectableStardust::pushDirection)
        .Field("pushStrength", &CollectableStardust::pushStrength)
        .Field("floatSpeed", &CollectableStardust::floatSpeed)
        .Field("floatOffset", &CollectableStardust::floatOffset)
        .Field("floatScaleDelta", &CollectableStardust::floatScaleDelta);
}

void CollectableStardust::Collect() {
    if (Collected()) return;

    // Read first: a listener may destroy the pickup.
    const Vec3 position = GetObject().WorldPosition();
    Collectable::Collect();
    QVEffectSystem::PlayEffect(QVEffectSystem::kStardust, position);

    QVPlayerController& craft = *QVPlayerController::Instance;
    craft.Push(PushFor(craft.Velocity(), craft.maxSpeed));
    QVStardustManager::Instance->HandleCollect();
}

void CollectableStardust::Update() {
    GetObject().scale = _startScale * (1 + floatScaleDelta * std::sin(GameTime() * floatSpeed + floatOffset));
}

/// A craft that is already too fast is steered rather than kicked, so that a long trail cannot speed it up for ever.
Vec2 CollectableStardust::PushFor(Vec2 velocity, float maxSpeed) const {
    if (glm::length(velocity) > maxSpeed) return ClampLength(pushDirection * maxSpeed - velocity, pushStrength);
    return pushDirection * pushStrength;
}

}  // namespace Quorvel
