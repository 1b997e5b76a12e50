#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/core/application.h"
#include "engine/core/math.h"

namespace engine {

class DocumentsAhead;

/// All that the program decides for a run.
struct EngineSettings {
    Environment environment;
    std::vector<std::filesystem::path> contentFolders;
    std::shared_ptr<DocumentsAhead> documentsAhead;  ///< Of the same folders, if they were set going early.
    std::string fontFamily = "Noto Sans CJK SC";
    Size screenSize{720, 1560};
    std::uint64_t seed = 0;
    bool graphics = false;  ///< Whether a GL context is current for as long as the engine exists.
    AudioOutput audio = AudioOutput::Silent;
};

/// Owns every service, and runs them through a frame. One engine exists at a time; with the same settings, frame
/// lengths and input it plays the same game.
class Engine {
public:
    explicit Engine(EngineSettings settings);

    /// Destroys all objects. Without a `Shutdown` before it, this is how a crash leaves the saved data.
    ~Engine();

    /// Runs a frame that took this long. Whether it is drawn makes no difference to the game.
    void Frame(float realSeconds, bool draw = false);

    /// Draws the present state, without any time passing.
    void Draw();

    /// Tells the game that it is about to end in good order.
    void Shutdown();

private:
    struct Services;

    std::unique_ptr<Services> _services;
};

}  // namespace engine
