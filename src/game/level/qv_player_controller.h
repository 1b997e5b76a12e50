#pragma once

#include "engine/core/curve.h"
#include "engine/input/move_input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/prelude.h"

namespace Quorvel {

/// The player's craft: it flies where the stick points, slides along walls and takes the pickups that it touches.
/// Its object also needs a solid collider, which holds it in corners that a single ray cannot see.
class QVPlayerController : public Behaviour, public TriggerListener {
public:
    static inline Ref<QVPlayerController> Instance;

    static void Describe(Schema<QVPlayerController>& schema);

    /// What the craft is trying to do: a wall in the way does not change it.
    Vec2 Velocity() const { return _velocity; }
    bool PlayerHide() const { return _playerHide; }

    void OnMove(Vec2 value) { _moveInputBuffer = value; }
    void Push(Vec2 force) { _velocity += force; }

    /// Places the craft at once, and at rest.
    void Teleport(Vec2 target);

    /// The input is frozen from `Hide` until `Show` has faded the craft in again.
    void Hide();
    void Show();

    /// The input is off for as long as any freeze is outstanding.
    void AddFreezeCount();
    void ReduceFreezeCount();

    Event<Vec2> OnTeleport;  ///< Carries the displacement.

    float accel = 10;
    float maxSpeed = 4;
    float cloudMoveSpeedMultiplier = 0.35f;
    LayerMask obstacleLayerMask;
    Ref<SpriteRenderer> mainSprite;
    Ref<SpriteRenderer> glowSprite;
    Ref<SpriteRenderer> shadowSprite;
    Ref<ParticleSystem> lifeParticle;
    Curve lifeParticleEmissionCurve;  ///< Multiplies the trail's rate, by speed.

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider2D& other) override;

    Vec2 TargetVelocity() const;
    Vec2 SlideFrom(Vec2 position) const;
    Tween Fade(Ref<SpriteRenderer> sprite, float alpha);

    Ref<Rigidbody2D> _body;
    Ref<MoveInput> _input;
    Vec2 _moveInputBuffer;
    Vec2 _velocity;
    int _freezeInputCount = 0;
    float _mainAlpha = 1;
    float _glowAlpha = 1;
    float _shadowAlpha = 1;
    bool _playerHide = false;
};

}  // namespace Quorvel
