/*
 * Moves the particle system's emission offset to the tapped point, converted to the rect's local
 * space, and only then emits a single particle, which starts from that offset.
 */
#include "game/desk/title_click_ring_effect.h"

#include "engine/render/particle_system.h"
#include "engine/ui/rect.h"

namespace Quorvel {

void TitleClickRingEffect::Describe(Schema<TitleClickRingEffect>& schema) {
    schema.Needs<Rect>().Needs<ParticleSystem>().Operation("Emit", &TitleClickRingEffect::Emit);
}

void TitleClickRingEffect::Emit(Vec2 screenPoint) const {
    const Ref<ParticleSystem> rings = Get<ParticleSystem>();
    rings->shapeOffset = Vec3(Get<Rect>()->ScreenToLocal(screenPoint), 0);
    rings->Emit(1);
}

}  // namespace Quorvel
