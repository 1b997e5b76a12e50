#pragma once

// For this folder's sources only: nothing else sees Box2D.

#include <box2d/box2d.h>

#include "engine/core/math.h"

namespace engine {

inline b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

}  // namespace engine
