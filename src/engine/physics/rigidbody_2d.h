#pragma once

#include "engine/scene/component.h"

class b2Body;

namespace engine {

/// Carries its object, and the colliders on it, through the physics steps. It has no gravity, spin or momentum: it
/// goes only where it is sent. The object is shown between the last two steps, so that it moves evenly at any frame
/// rate; setting the object's own position has no effect.
///
///     Rigidbody2D:                     # is stopped by solid colliders, and sets off triggers
///     Rigidbody2D: {kinematic: true}   # passes through everything, and sets off nothing
class Rigidbody2D : public Component {
public:
    static void Describe(Schema<Rigidbody2D>& schema);

    /// Where the last step left the body, in the world.
    Vec2 Position() const { return _position; }

    /// Places the body at once. It meets nothing on the way, and is not seen there.
    void SetPosition(Vec2 position);

    /// Travels there during the coming step, sliding along whatever stops it.
    void MovePosition(Vec2 target);

private:
    friend class Physics2D;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void FinishStep();
    void ShowAt(float stepFraction);

    bool _kinematic = false;
    b2Body* _body = nullptr;
    Vec2 _position;
    Vec2 _previousPosition;
};

}  // namespace engine
