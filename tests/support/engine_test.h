#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/host/temporary_directory.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

/// Runs an engine on a virtual clock. Content is looked for in the test's own scratch folder, then in tests/fixtures,
/// then among the game's. A test fails if an error is logged that it has not taken.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    void SetUp() override { StartEngine(); }

    /// Starts the engine, in place of a running one, which ends as in a crash. Saved data stays.
    virtual void StartEngine();

    /// Puts a file among the content, such as "prefabs/box.yaml".
    void AddContent(const std::string& path, std::string_view text);

    /// Adds a scene, given as YAML, to the loaded ones. It is awake on return, and starts in the next frame.
    Object& LoadScene(std::string_view yaml);

    /// The object at "Parent/Child" in any loaded scene, or its component. Throws when there is none.
    static Object& ObjectAt(std::string_view path);
    template <class T>
    static Ref<T> At(std::string_view path) {
        return ObjectAt(path).Get<T>();
    }

    void RunFrames(int count, float frameSeconds = kFrame);
    void RunSeconds(float seconds);

    std::vector<std::string> TakeErrors() { return std::exchange(_log.errors, {}); }

    EngineSettings settings;  ///< Change these in the constructor, or before `StartEngine`.
    std::optional<Engine> engine;
    DateTime wallClock;
    std::vector<std::string> openedUrls;
    bool browserTakesLinks = true;  ///< What the machine's browser answers to the links in openedUrls.

private:
    TemporaryDirectory _scratch;
    ErrorCollector _log;
    int _sceneCount = 0;
};

}  // namespace engine
