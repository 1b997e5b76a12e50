#include "support/engine_test.h"

#include <fstream>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace engine {

namespace fs = std::filesystem;

EngineTest::EngineTest() : wallClock(std::chrono::sys_days(std::chrono::year(2030) / 11 / 3)) {
    fs::create_directory(_scratch.Path() / "data");

    // The callbacks read the fixture's members when called, so a test can change the clock or the
    // browser's answer while the engine runs.
    settings.environment = {"1.2.3", _scratch.Path() / "data", [this] { return wallClock; },
                            [this](const std::string& url) {
                                openedUrls.push_back(url);
                                return browserTakesLinks;
                            }};
    settings.contentFolders = {_scratch.Path() / "content", "tests/fixtures", "content"};
}

EngineTest::~EngineTest() {
    // Ends the engine first, so that errors logged during its shutdown are counted too.
    engine.reset();
    EXPECT_THAT(_log.errors, testing::IsEmpty());
}

void EngineTest::StartEngine() {
    engine.emplace(settings);
}

void EngineTest::AddContent(const std::string& path, std::string_view text) {
    const fs::path file = _scratch.Path() / "content" / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

Object& EngineTest::LoadScene(std::string_view yaml) {
    const std::string name = fmt::format("Test{}", ++_sceneCount);
    AddContent("scenes/" + name + ".yaml", yaml);
    return Scenes::Get().LoadNow(name, LoadMode::Additive);
}

Object& EngineTest::ObjectAt(std::string_view path) {
    for (const auto& scene : World::Get().Scenes()) {
        if (const Ref<Object> found = scene->FindChild(path)) return *found;
    }
    throw Error("there is no object \"{}\"", path);
}

void EngineTest::RunFrames(int count, float frameSeconds) {
    for (int i = 0; i < count; ++i) engine->Frame(frameSeconds);
}

void EngineTest::RunSeconds(float seconds) {
    // Rounds because the quotient may fall just short of a whole number, and truncating would lose
    // a frame: 0.5 seconds are 30 frames.
    RunFrames(RoundToInt(seconds / kFrame));
}

}  // namespace engine
