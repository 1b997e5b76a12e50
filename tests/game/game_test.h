#pragma once

#include "app/setup.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspection.h"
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

    /// Ends the game in good order, and starts it again. `StartEngine` alone is a crash.
    void QuitAndRestart() {
        engine->Shutdown();
        StartEngine();
    }

    std::filesystem::path DataFile(std::string_view name) const { return settings.environment.dataDirectory / name; }

    /// Whether the player can see a text that contains these words.
    static bool Shows(std::string_view words) {
        const auto contains = [words](const VisibleText& each) { return each.text.find(words) != std::string::npos; };
        return std::ranges::any_of(VisibleTexts(), contains);
    }

    /// Presses and releases on the frontmost text that reads so. False if there is none that a press would reach.
    bool Tap(std::string_view text) {
        std::optional<Vec2> point;
        for (const VisibleText& each : VisibleTexts()) {
            const auto reached = each.text == text ? PressPoint(*each.object) : std::nullopt;
            if (reached) point = reached;
        }
        if (!point) return false;

        Input::Get().PointerDown(0, *point);
        RunFrames(1);
        Input::Get().PointerUp(0, *point);
        RunFrames(1);
        return true;
    }
};

}  // namespace Quorvel
