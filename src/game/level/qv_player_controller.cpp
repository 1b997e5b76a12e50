/*
 * Steers the craft: input sets a target velocity, each physics step moves the current velocity
 * towards it, and a ray cast bends the step along walls. Freezing is counted, so several callers
 * can hold the input off independently, and hiding takes one such count for itself. The singleton
 * is ready after Awake, while the alphas that Show returns to are read in Start.
 */
#include "game/level/qv_player_controller.h"

#include "engine/physics/physics_2d.h"
#include "game/level/collectable.h"
#include "game/level/tags.h"

namespace Quorvel {

constexpr float kDeadZone = 0.1f;
// The distance kept between the craft's position and a wall met by the ray.
constexpr float kWallGap = 0.05f;
constexpr float kFadeTime = 0.5f;

void QVPlayerController::Describe(Schema<QVPlayerController>& schema) {
    schema.Needs<Rigidbody2D>()
        .Needs<MoveInput>()
        .Field("accel", &QVPlayerController::accel)
        .Field("maxSpeed", &QVPlayerController::maxSpeed)
        .Field("cloudMoveSpeedMultiplier", &QVPlayerController::cloudMoveSpeedMultiplier)
        .Field("obstacleLayerMask", &QVPlayerController::obstacleLayerMask)
        .Field("mainSprite", &QVPlayerController::mainSprite)
        .Field("glowSprite", &QVPlayerController::glowSprite)
        .Field("shadowSprite", &QVPlayerController::shadowSprite)
        .Field("lifeParticle", &QVPlayerController::lifeParticle)
        .Required("lifeParticleEmissionCurve", &QVPlayerController::lifeParticleEmissionCurve)
        .Operation("Push", &QVPlayerController::Push)
        .Operation("Teleport", &QVPlayerController::Teleport)
        .Operation("Hide", &QVPlayerController::Hide)
        .Operation("Show", &QVPlayerController::Show)
        .Operation("AddFreezeCount", &QVPlayerController::AddFreezeCount)
        .Operation("ReduceFreezeCount", &QVPlayerController::ReduceFreezeCount);
}

void QVPlayerController::Teleport(Vec2 target) {
    // Measured before the body is moved, since listeners such as the camera need the size of the
    // jump.
    const Vec2 displacement = target - _body->Position();
    _body->SetPosition(target);
    // Without this the craft would drift on from the target at its old speed.
    _velocity = {};
    OnTeleport.Raise(displacement);
}

void QVPlayerController::Hide() {
    // A repeated call must not add a second freeze, because Show gives back only one.
    if (_playerHide) return;
    for (const Ref<SpriteRenderer>& sprite : {mainSprite, glowSprite, shadowSprite}) Fade(sprite, 0);
    AddFreezeCount();
    _playerHide = true;
}

void QVPlayerController::Show() {
    if (!_playerHide) return;
    // Input returns only once the main sprite has faded in, half a second later, though
    // _playerHide is cleared at once.
    Fade(mainSprite, _mainAlpha).OnComplete([this] { ReduceFreezeCount(); });
    Fade(glowSprite, _glowAlpha);
    Fade(shadowSprite, _shadowAlpha);
    _playerHide = false;
}

void QVPlayerController::AddFreezeCount() {
    // Only the step from 0 to 1 switches input off. After two calls, two reductions are needed to
    // bring it back.
    if (_freezeInputCount++ == 0) _input->SetEnabled(false);
}

void QVPlayerController::ReduceFreezeCount() {
    // A call without a matching freeze is ignored, so the count never drops below zero.
    if (_freezeInputCount > 0 && --_freezeInputCount == 0) _input->SetEnabled(true);
}

void QVPlayerController::Awake() {
    // Found here already, since other components may place or freeze the craft as they start.
    Instance = this;
    _body = Get<Rigidbody2D>();
    _input = Get<MoveInput>();
    _input->onMove.Add(this, &QVPlayerController::OnMove);
}

void QVPlayerController::Start() {
    // The authored alphas are kept, since the sprites need not be fully opaque when shown.
    _mainAlpha = mainSprite->color.a;
    _glowAlpha = glowSprite->color.a;
    _shadowAlpha = shadowSprite->color.a;
    lifeParticle->rateMultiplier = 0;
}

void QVPlayerController::FixedUpdate() {
    // The same limit holds for speeding up, turning and braking, so the craft glides to a halt
    // when input stops.
    _velocity = MoveTowards(_velocity, TargetVelocity(), accel * Clock::kFixedStep);
    const Vec2 position = _body->Position();
    _body->MovePosition(position + SlideFrom(position));
    // The rate follows the velocity, which SlideFrom leaves unchanged, so it does not fall when a
    // wall shortens the step.
    lifeParticle->rateMultiplier = lifeParticleEmissionCurve.Evaluate(glm::length(_velocity));
}

void QVPlayerController::OnTriggerEnter(Collider2D& other) {
    if (!other.HasTag(kCollectableTag)) return;
    // An object may carry the tag without the component, and is then passed over.
    if (const Ref<Collectable> collectable = other.Find<Collectable>()) collectable->Collect();
}

Vec2 QVPlayerController::TargetVelocity() const {
    // Input of length 0.1 or less counts as none. The clamp keeps a diagonal of (1, 1) at
    // maxSpeed, while half a tilt gives half the speed.
    return glm::length(_moveInputBuffer) > kDeadZone ? ClampLength(_moveInputBuffer, 1) * maxSpeed : Vec2();
}

/// The way of this step: with a wall ahead, up to the gap before it and on along it.
Vec2 QVPlayerController::SlideFrom(Vec2 position) const {
    const Vec2 stride = _velocity * Clock::kFixedStep;
    const auto hit =
        Physics2D::Get().Raycast(position, Normalized(_velocity), glm::length(stride) + kWallGap, obstacleLayerMask);
    if (!hit) return stride;

    // The normal turned by a quarter. Its sign does not matter, because it enters the result
    // twice.
    const Vec2 along(-hit->normal.y, hit->normal.x);
    // Negative while there is room before the gap, positive when the craft is already too close,
    // which pushes it back out.
    const float outward = glm::dot(hit->normal, hit->point - position) + kWallGap;
    // From (0, 0) with a stride of (0.3, 0.2) and a wall at x = 0.2 facing left, outward is -0.15.
    // The step becomes (0.15, 0.2): it stops 0.05 short of the wall and keeps its whole sideways
    // part.
    return hit->normal * outward + along * glm::dot(stride, along);
}

// The tween is returned so that a caller can attach a completion step, as Show does.
Tween QVPlayerController::Fade(Ref<SpriteRenderer> sprite, float alpha) {
    return TweenAlpha(sprite, alpha, kFadeTime).Ease(Ease::InOutCubic);
}

}  // namespace Quorvel
