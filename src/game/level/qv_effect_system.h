#pragma once

#include <string_view>

#include "engine/render/particle_system.h"
#include "game/prelude.h"

namespace Quorvel {

class StarBridgeActivation;
class StarBridgeSprite;
class StardustSound;

/// Plays a level's effects by name, with the one set of effect objects that it holds.
class QVEffectSystem : public Component {
public:
    static constexpr std::string_view kStardust = "Stardust";
    static constexpr std::string_view kStarBridge = "StarBridge";
    static constexpr std::string_view kActivateStarBridge = "ActivateStarBridge";

    static inline Ref<QVEffectSystem> Instance;

    static void Describe(Schema<QVEffectSystem>& schema);

    /// Stardust is played at a position, the other two on a bridge's object. Any other name does nothing.
    static void PlayEffect(std::string_view eventName, Vec3 position);
    static void PlayEffect(std::string_view eventName, Ref<Object> target);

    Ref<StardustSound> stardustSound;
    Ref<ParticleSystem> stardustParticle;  ///< Must sit at the origin of the world.
    Ref<StarBridgeSprite> starBridgeSprite;
    Ref<StarBridgeActivation> starBridgeActivation;

private:
    void Awake() override { Instance = this; }
};

}  // namespace Quorvel
