#pragma once

#include "app/setup.h"
#include "engine/scene/scenes.h"
#include "game/prelude.h"
#include "support/engine_test.h"

namespace Quorvel {

/// An engine that knows the game's components, with the persistent scene loaded and started.
class GameTest : public EngineTest {
protected:
    void StartEngine() override {
        EngineTest::StartEngine();
        RegisterComponents();
        Scenes::Get().LoadNow("EternalScene");
        RunFrames(1);
    }
};

}  // namespace Quorvel
