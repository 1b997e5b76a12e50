#pragma once

#include "engine/physics/rigidbody_2d.h"
#include "engine/render/tile_map.h"
#include "game/prelude.h"

namespace Quorvel {

/// A cloud that drifts the same way again and again, fading in and out at the two ends.
/// It is as deadly unseen as seen. Its body is a kinematic one.
class MovingCloud : public Behaviour {
public:
    static void Describe(Schema<MovingCloud>& schema);

    Vec2 moveTarget;  ///< In the world.
    float delayTime = 0;
    float moveTime = 5;
    float waitTime = 5;
    float fadeDistance = 1.5f;

private:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    Routine SetOutAfter(float seconds);

    Ref<Rigidbody2D> _rb;
    Ref<TileMap> _tilemap;
    Vec2 _startPos;
    float _speed = 0;
    bool _moving = false;
};

}  // namespace Quorvel
