#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>

#include <CLI/CLI.hpp>

#include "app/setup.h"
#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/host/desktop.h"
#include "engine/host/main_loop.h"
#include "engine/host/screen_shape.h"
#include "engine/host/window.h"
#include "engine/scene/scenes.h"
#include "game/director/eternal_manager.h"

namespace {

using namespace engine;

/// What the command line asks for.
struct Options {
    std::optional<std::string> dataDirectory;
    std::optional<std::string> size;
};

std::filesystem::path PrepareDataDirectory(const Options& options) {
    if (!options.dataDirectory) return UserDataDirectory("quorvel");

    // The game can be played without it, and tells the player when a save fails.
    std::error_code failure;
    std::filesystem::create_directories(*options.dataDirectory, failure);
    if (failure) LogWarning("cannot make the folder {}: {}", *options.dataDirectory, failure.message());
    return *options.dataDirectory;
}

DateTime WallClock() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

/// The frames before the title show nothing, so they are neither drawn nor waited for. Any fault on the way, each
/// logged with its file and line, stops the game before the player meets it.
void BootToTitle(Engine& engine) {
    constexpr int kBootFrames = 2;
    const ErrorCollector faults;
    Quorvel::Boot();
    for (int frame = 0; frame < kBootFrames; ++frame) engine.Frame(1.0f / Screen::Get().targetFrameRate);
    if (!faults.errors.empty() || !Quorvel::EternalManager::Instance || !Scenes::Get().IsLoaded("TitleMenu")) {
        throw Error("cannot start, because the game's content is faulty");
    }
}

void Play(const Options& options) {
    std::optional<Size> size;
    if (options.size) size = Quorvel::ParseSize(*options.size);

    EngineSettings settings;
    settings.contentFolders = {Quorvel::FindContent()};
    // Opening the window keeps this thread busy for a good while, and other cores can read the content meanwhile.
    settings.documentsAhead = std::make_shared<DocumentsAhead>(settings.contentFolders);
    settings.environment = {Quorvel::Version(), PrepareDataDirectory(options), WallClock, OpenInBrowser};
    settings.seed = std::random_device()();
    settings.graphics = true;
    settings.audio = AudioOutput::Device;

    Window window = Window::OnDisplay("Quorvel", size);
    settings.screenSize = ScreenSizeIn(window.PixelSize());
    Engine engine(settings);
    window.SetIcon(Content::Get().Locate("art/app_icon.svg"));
    BootToTitle(engine);
    RunMainLoop(engine, window);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Quorvel: a night of radio contact with old satellites.", "quorvel");
    commandLine
        .add_option("--data-dir", options.dataDirectory, "Where saves and settings live (~/.local/share/quorvel)")
        ->type_name("DIR");
    commandLine.add_option("--size", options.size, "The window's size (as large as fits the display)")
        ->type_name("WxH");
    commandLine.set_version_flag("--version", "Quorvel " + Quorvel::Version());
    CLI11_PARSE(commandLine, argc, argv);

    try {
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "quorvel: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
