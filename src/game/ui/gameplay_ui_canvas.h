#pragma once

#include "engine/ui/canvas.h"
#include "game/prelude.h"

namespace Quorvel {

/// Makes the canvas on its object a part of the main camera's picture.
class GameplayUICanvas : public Component {
public:
    static void Describe(Schema<GameplayUICanvas>& schema) { schema.Needs<Canvas>(); }

private:
    void Start() override { Get<Canvas>()->camera = Camera::Main(); }
};

}  // namespace Quorvel
