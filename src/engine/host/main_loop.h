#pragma once

namespace engine {

class Engine;
class Window;

/// Plays in the window, in real time, until the game is told to quit; then shuts it down in good order.
void RunMainLoop(Engine& engine, Window& window);

}  // namespace engine
