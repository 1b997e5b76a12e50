/*
 * Moves a kinematic body from its start to moveTarget at constant speed, hides it there, waits,
 * puts it back and sets out again. FixedUpdate does the moving, Update the fading, and both stand
 * idle while _moving is false.
 */
#include "game/level/moving_cloud.h"

namespace Quorvel {

constexpr float kArrivalDistance = 0.02f;

void MovingCloud::Describe(Schema<MovingCloud>& schema) {
    schema.Needs<Rigidbody2D>()
        .Needs<TileMap>()
        .Field("moveTarget", &MovingCloud::moveTarget)
        .Field("delayTime", &MovingCloud::delayTime)
        .Field("moveTime", &MovingCloud::moveTime)
        .Field("waitTime", &MovingCloud::waitTime)
        .Field("fadeDistance", &MovingCloud::fadeDistance);
}

void MovingCloud::Start() {
    _rb = Get<Rigidbody2D>();
    _tilemap = Get<TileMap>();
    _startPos = _rb->Position();
    // Ten units in a moveTime of 5 give 2 units a second. The moveTime must not be zero.
    _speed = glm::distance(_startPos, moveTarget) / moveTime;
    _tilemap->color = kWhite.WithAlpha(0);
    _moving = delayTime <= 0;
    if (!_moving) StartRoutine(SetOutAfter(delayTime));
}

void MovingCloud::FixedUpdate() {
    if (!_moving) return;
    const Vec2 position = _rb->Position();
    _rb->MovePosition(MoveTowards(position, moveTarget, _speed * Clock::kFixedStep));
    if (glm::distance(position, moveTarget) > kArrivalDistance) return;

    // Cleared before the wait starts, so that one arrival starts one routine.
    _moving = false;
    _tilemap->color.a = 0;
    StartRoutine(SetOutAfter(waitTime));
}

void MovingCloud::Update() {
    if (!_moving) return;
    const Vec2 position = _rb->Position();
    const float fromNearerEnd = std::min(glm::distance(position, _startPos), glm::distance(position, moveTarget));
    // With a fadeDistance of 1.5, a cloud 0.75 from either end has an alpha of 0.5. A fadeDistance
    // of zero never reaches the division.
    _tilemap->color.a = fromNearerEnd < fadeDistance ? fromNearerEnd / fadeDistance : 1;
}

Routine MovingCloud::SetOutAfter(float seconds) {
    co_await Seconds(seconds);
    // The jump back happens while the alpha is still 0, so it is not seen.
    _rb->SetPosition(_startPos);
    _moving = true;
}

}  // namespace Quorvel
