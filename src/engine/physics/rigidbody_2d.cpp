/*
 * Moves a Box2D body by velocity alone. `MovePosition` sets the speed that reaches the target in
 * one step, the world step carries the body as far as it can go, and `FinishStep` reads back where
 * it ended and stops it. `ShowAt` then places the object between the last two positions.
 */
#include "engine/physics/rigidbody_2d.h"

#include "engine/core/clock.h"
#include "engine/physics/box2d.h"
#include "engine/physics/physics_2d.h"

namespace engine {

void Rigidbody2D::Describe(Schema<Rigidbody2D>& schema) {
    schema.Field("kinematic", &Rigidbody2D::_kinematic);
}

void Rigidbody2D::SetPosition(Vec2 position) {
    // Making both equal keeps `ShowAt` from sliding the object over from its old place.
    _position = _previousPosition = position;
    if (_body) {
        _body->SetTransform(ToBox2D(position), 0);
        _body->SetLinearVelocity({0, 0});
    }
    ShowAt(0);
}

void Rigidbody2D::MovePosition(Vec2 target) {
    // With a step of 0.02 seconds, a target 0.1 away needs a speed of 5. The speed lasts for one
    // step, so steady travel takes a call before each.
    if (IsRunning()) _body->SetLinearVelocity(ToBox2D((target - _position) / Clock::kFixedStep));
}

void Rigidbody2D::Awake() {
    b2BodyDef definition;
    definition.type = _kinematic ? b2_kinematicBody : b2_dynamicBody;
    definition.fixedRotation = true;
    _body = Physics2D::Get()._world->CreateBody(&definition);
}

void Rigidbody2D::OnEnable() {
    // The body outlives being switched off, so it has to catch up with wherever its object is now.
    SetPosition(GetObject().WorldPosition());
    Physics2D::Get()._bodies.Add(*this);
}

void Rigidbody2D::OnDisable() {
    _body->SetLinearVelocity({0, 0});
    Physics2D::Get()._bodies.Remove(*this);
}

void Rigidbody2D::OnDestroy() {
    Physics2D::Get()._world->DestroyBody(std::exchange(_body, nullptr));
}

void Rigidbody2D::FinishStep() {
    _previousPosition = std::exchange(_position, FromBox2D(_body->GetPosition()));
    _body->SetLinearVelocity({0, 0});
}

void Rigidbody2D::ShowAt(float stepFraction) {
    Object& object = GetObject();
    const Vec3 current = object.WorldPosition();
    // Physics knows nothing of depth, so the object keeps its own z.
    const Vec3 shown(Lerp(_previousPosition, _position, stepFraction), current.z);
    if (shown != current) object.SetWorldPosition(shown);
}

}  // namespace engine
