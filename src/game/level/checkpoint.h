#pragma once

#include "engine/assets/localized_string.h"
#include "engine/audio/audio.h"
#include "engine/core/curve.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/prelude.h"

namespace Quorvel {

/// A bubble in which the craft revives once it has flown through it. One is active at a time.
class Checkpoint : public Behaviour {
public:
    static void Describe(Schema<Checkpoint>& schema);

    /// Empty while there is none.
    static Ref<Checkpoint> ActiveCheckpoint() { return _activeCheckpoint; }

    /// Lets the active checkpoint, if any, greet the revived craft.
    static void OnPlayerRevive();

    bool Active() const { return _activeCheckpoint.Get() == this; }

    /// False, with nothing done, when it is active already or locked.
    bool Activate();
    void Deactivate(bool playAnimation);
    void SetAllowActivate(bool state) { _allowActivate = state; }

    Ref<SpriteRenderer> bubbleSprite;
    Ref<SpriteRenderer> effectRingSprite;
    Curve effectRingAlphaCurve;  ///< By the ring's progress, in 0..1.
    Ref<SpriteRenderer> iconSprite;
    Ref<ParticleForceField> forceField;
    Ref<ParticleSystem> activateParticle;  ///< Is switched on for each burst, and must switch itself off.
    SoundName activationSound;
    LocalizedString activateString;
    Event<> onActivate;
    Event<> onPlayerReviveHere;

private:
    void Start() override;
    void OnDisable() override { Deactivate(false); }

    void PlayActivation();
    void PlayDeactivation();
    void PlayBurst();
    void UpdateRing(float progress);
    void SpringBubble(Vec3 scale, float seconds);
    void PulseForceField(float gravity);

    static inline Ref<Checkpoint> _activeCheckpoint;

    Ref<CircleCollider2D> _collider;
    Vec3 _bubbleScale;
    float _iconAlpha = 1;
    float _gravity = 0;
    bool _allowActivate = true;
    Tween _bubbleTween;
    Tween _iconTween;
    Tween _ringTween;
    Tween _pulse;
};

}  // namespace Quorvel
